// The key tables of the menus, the list screens and the field editor, gathered for --help and
// the documentation in the order a run meets them.
#include "editing/ScreenKeys.h"

#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "editing/SimilarNames.h"
#include "editing/UsesScreen.h"
#include "screen/FieldEditor.h"
#include "screen/Window.h"

namespace vc {

std::vector<ScreenKeys> screenKeys() {
    return {menuKeys().help(),        nameBrowserKeys().help(), fieldEditorKeys().help(),
            similarNamesKeys().help(), usesScreenKeys().help(), changeReviewKeys().help()};
}

}  // namespace vc
