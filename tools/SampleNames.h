// The invented people and places of the sample database, each with the spellings it was
// entered under over the years: ALL-CAPS and mixed-case copies, Mc/Mac, particles,
// abbreviations and slips of the pen. Bytes are code page 437 (\x81 is u-umlaut and so on).
#pragma once

#include <vector>

namespace sample {

// A spelling is chosen by its share of its own list's total: with weights 20, 4 and 1 the first is
// drawn 20 times in 25.
struct Spelling {
    // At most 16 bytes, since Names::number throws on anything longer.
    const char* text;
    // Weights need not add up to 100, but a list's sum must be above 0, because it becomes the
    // range of a dice roll.
    int weight;  // how often a reference uses this spelling
};

// One name as a person would say it, and the ways it was typed.
using Spellings = std::vector<Spelling>;

// Person::surname is an index into this list, so inserting or moving an entry changes which family
// gets which name. The weights play no part in choosing a surname, only its spelling. With 32
// entries and 40 founding families, each surname gets a founding husband and the first eight get
// two.
inline const std::vector<Spellings> kSurnames = {
    {{"HARTWELL", 20}, {"Hartwell", 4}, {"HARTWEL", 1}},
    {{"PEMBERTON", 12}, {"Pemberton", 2}, {"PEMBERTEN", 1}},
    {{"ASHDOWN", 8}, {"ashdown", 1}},
    {{"CALLOWAY", 8}, {"Calloway", 2}, {"CALLAWAY", 2}},
    {{"DUNMORE", 8}},
    {{"ELLSWORTH", 8}, {"Ellsworth", 3}},
    {{"FAIRCLOUGH", 6}, {"FAIRCLOTH", 1}},
    {{"HOLLOWAY", 8}, {"Holloway", 2}},
    {{"JESSOP", 6}, {"JESSUP", 2}},
    {{"KINGSLEY", 8}},
    {{"LOCKWOOD", 8}, {"Lockwood", 1}},
    {{"MERRIWEATHER", 6}, {"MERIWETHER", 2}},
    {{"NORTHCOTT", 6}},
    {{"PRESCOTT", 8}, {"Prescott", 2}},
    {{"RADCLIFFE", 6}, {"RATCLIFF", 2}},
    {{"SUMMERFIELD", 6}},
    {{"THORNBURY", 6}, {"Thornbury", 1}},
    {{"WHITLOCK", 8}},
    {{"YARDLEY", 6}},
    {{"MCALLISTER", 8}, {"McAllister", 4}, {"Mcallister", 1}, {"MACALLISTER", 1}},
    {{"MCCORMACK", 6}, {"McCormack", 2}},
    {{"MACGREGOR", 8}, {"MacGregor", 3}, {"McGregor", 1}},
    {{"MACKENZIE", 6}, {"Mackenzie", 2}, {"McKenzie", 2}},
    {{"MACKAY", 4}},
    {{"O'BRIEN", 6}, {"O'Brien", 2}, {"OBRIEN", 1}},
    {{"D'ARCY", 4}, {"DARCY", 1}},
    {{"VAN DER BERG", 6}, {"van der Berg", 3}, {"VANDERBERG", 1}},
    {{"VAN HOUTEN", 6}, {"van Houten", 2}},
    {{"DE LA CRUZ", 4}, {"de la Cruz", 2}},
    {{"DE VRIES", 4}, {"de Vries", 2}},
    {{"M\x9ALLER", 4}, {"M\x81ller", 2}, {"MUELLER", 1}},
    {{"SMITH-JONES", 3}},
};

// An entry is drawn with equal odds whatever its weights, so Angus comes up about as often as
// John; the weights then choose between "John", "JOHN" and "Jno.". Middle names are drawn from the
// same list as first names.
inline const std::vector<Spellings> kMaleNames = {
    {{"John", 10}, {"JOHN", 2}, {"Jno.", 1}},
    {{"William", 10}, {"Wm.", 2}, {"WILLIAM", 1}},
    {{"Thomas", 8}, {"Thos.", 1}},
    {{"James", 8}, {"JAMES", 1}},
    {{"George", 8}},
    {{"Henry", 8}, {"Henery", 1}},
    {{"Charles", 6}, {"Chas.", 1}},
    {{"Samuel", 6}},
    {{"Edward", 6}},
    {{"Robert", 6}},
    {{"Joseph", 6}, {"Jos.", 1}},
    {{"Benjamin", 5}, {"Benj.", 1}},
    {{"Daniel", 5}},
    {{"Walter", 4}},
    {{"Arthur", 4}},
    {{"Frederick", 4}, {"Frederic", 1}},
    {{"Ezra", 3}},
    {{"Josiah", 3}},
    {{"Silas", 3}},
    {{"Pieter", 2}},
    {{"Hendrik", 2}},
    {{"Jos\x82", 2}},
    {{"Angus", 2}},
};

// The trailing blank in "Elizabeth " is deliberate data: Names compares texts exactly, so it gets
// a number of its own beside "Elizabeth".
inline const std::vector<Spellings> kFemaleNames = {
    {{"Mary", 10}, {"MARY", 2}},
    {{"Elizabeth", 10}, {"Eliz.", 2}, {"Elisabeth", 1}, {"Elizabeth ", 1}},
    {{"Sarah", 8}, {"Sara", 1}},
    {{"Anna", 6}},
    {{"Margaret", 6}, {"Margret", 1}},
    {{"Martha", 6}},
    {{"Catherine", 6}, {"Katherine", 2}, {"Cath.", 1}},
    {{"Emma", 5}},
    {{"Harriet", 5}, {"Harriett", 1}},
    {{"Lydia", 4}},
    {{"Rebecca", 4}, {"Rebekah", 1}},
    {{"Clara", 4}},
    {{"Florence", 4}},
    {{"Alice", 4}},
    {{"Jane", 5}},
    {{"Hannah", 5}, {"HANNAH", 1}},
    {{"Abigail", 3}},
    {{"Louisa", 3}},
    {{"Grace", 3}},
    {{"Mary Ann", 3}, {"Maryann", 1}},
    {{"Cornelia", 2}},
    {{"In\x82s", 2}},
    {{"Johanna", 2}},
};

// Drawn for men only, by Database::addPerson.
inline const std::vector<Spellings> kTitles = {
    {{"Jr.", 4}, {"Jr", 1}, {"JR.", 1}},
    {{"Sr.", 2}},
    {{"Rev.", 2}},
    {{"Dr.", 2}},
    {{"Capt.", 1}},
};

// A place of four levels: town, county, state or province, country; an empty level is left out.
struct Place {
    // An empty list yields name number 0, which is how a missing level is stored. Levels fill from
    // the town, so an English place has its country under state and nothing under country.
    Spellings town, county, state, country;
};

// The shared lists must stand above kPlaces, whose entries copy them as they are built.
// Names::pick counts uses by a list's address, so each copy runs through its spellings separately:
// Springfield and Peoria each begin with "Illinois", then "ILLINOIS".
inline const Spellings kUsa = {{"USA", 12}, {"U.S.A.", 2}, {"United States", 1}};
inline const Spellings kIllinois = {{"Illinois", 10}, {"ILLINOIS", 2}, {"Ill.", 2}, {"Illinios", 1}};
inline const Spellings kMassachusetts = {{"Massachusetts", 8}, {"Mass.", 2}, {"MASSACHUSETTS", 1}};
inline const Spellings kEngland = {{"England", 10}, {"ENGLAND", 1}, {"Eng.", 1}};
inline const Spellings kScotland = {{"Scotland", 6}};
inline const Spellings kNetherlands = {{"Netherlands", 5}, {"Holland", 1}};

// Person::home is an index into this list, and buildFamilies also names entries 3, 12 and 13 by
// number, so the order matters. One text used at several levels, such as "Utah" for county and
// state, shares a single name number. In "Preu\xE1""en" the literal is split because a hex escape
// takes in every hex digit that follows, and the e would become part of it.
inline const std::vector<Place> kPlaces = {
    {{{"Springfield", 10}, {"SPRINGFIELD", 1}, {"springfield", 1}}, {{"Sangamon", 8}, {"SANGAMON", 1}}, kIllinois, kUsa},
    {{{"Peoria", 6}}, {{"Peoria", 6}}, kIllinois, kUsa},
    {{{"Quincy", 6}}, {{"Adams", 6}}, kIllinois, kUsa},
    {{{"Boston", 6}}, {{"Suffolk", 6}}, kMassachusetts, kUsa},
    {{{"Salem", 6}}, {{"Essex", 6}}, kMassachusetts, kUsa},
    {{{"Albany", 4}}, {{"Albany", 4}}, {{"New York", 4}, {"N.Y.", 1}}, kUsa},
    {{{"Salt Lake City", 6}, {"Salt Lake Cty", 1}}, {{"Salt Lake", 6}}, {{"Utah", 6}}, kUsa},
    {{{"Provo", 4}}, {{"Utah", 4}}, {{"Utah", 4}}, kUsa},
    {{{"Bristol", 5}}, {{"Gloucestershire", 5}, {"Glos.", 2}, {"GLOUCESTERSHIRE", 1}}, kEngland, {}},
    {{{"Cheltenham", 4}}, {{"Gloucestershire", 5}, {"Glos.", 1}}, kEngland, {}},
    {{{"Halifax", 4}}, {{"Yorkshire", 5}, {"Yorks.", 2}, {"YORKSHIRE", 1}}, kEngland, {}},
    {{{"Whitby", 4}}, {{"Yorkshire", 5}}, kEngland, {}},
    {{{"Inverness", 4}}, {{"Inverness-shire", 4}}, kScotland, {}},
    {{{"Perth", 4}}, {{"Perthshire", 4}, {"PERTHSHIRE", 1}}, kScotland, {}},
    {{{"Utrecht", 4}}, {{"Utrecht", 4}}, kNetherlands, {}},
    {{{"Leiden", 4}, {"Leyden", 1}}, {{"Zuid-Holland", 4}}, kNetherlands, {}},
    {{{"K\x94ln", 3}}, {{"Rheinland", 3}}, {{"Preu\xE1""en", 3}}, {}},
    {{{"Z\x81rich", 3}}, {{"Z\x81rich", 3}}, {{"Schweiz", 3}}, {}},
};

// Names left behind by edits long ago: in the name file, used by nothing.
inline const std::vector<const char*> kForgottenNames = {
    "ZEBEDEE", "Hephzibah", "Tennessee", "Knox", "Nova Scotia", "PRUDENCE", "Ichabod", "Sussex",
};

// Names that only deleted individuals and marriages still use.
inline const std::vector<const char*> kDeletedOnlyNames = {
    "CROWTHER", "Ebenezer", "Nantucket", "Gretna Green", "Dumfriesshire",
};

}  // namespace sample
