// The list screens' key tables, gathered for --help and the documentation.
#include "editing/ScreenKeys.h"

#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "editing/SimilarNames.h"

namespace vc {

std::vector<ScreenKeys> screenKeys() {
    return {nameBrowserKeys().help(), similarNamesKeys().help(), changeReviewKeys().help()};
}

}  // namespace vc
