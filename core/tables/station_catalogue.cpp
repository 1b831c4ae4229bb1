// The rainfall station catalogue as data, and its lookups.

#include "core/tables/station_catalogue.h"

#include <algorithm>

namespace core {
namespace {

// Karnataka's list holds one empty entry, which carries no rainfall.
constexpr std::optional<std::int16_t> noValue = std::nullopt;

// One array per group, one entry a line: the name, then the two-year one-day maximum rainfall in
// mm. The arrays keep the list order; names listed twice in one list keep both places.
// clang-format off
// "Andhra Pradesh": 1 entry
constexpr StationEntry kAndhraPradesh[] = {
    {"ANANDPURSAHIB", 110},
};

// "Assam": 6 entries
constexpr StationEntry kAssam[] = {
    {"ANANDNAGAR", 135},
    {"BILASIPARA", 132},
    {"DHUBRI",     129},
    {"GAURIPUR",   130},
    {"KOKRAJHAR",  133},
    {"MANKACHAR",  127},
};

// "Bihar": 72 entries
constexpr StationEntry kBihar[] = {
    {"Agar",            125},
    {"AMARPUR",         140},
    {"ARARIA",          120},
    {"Bagaha (Mehura)", 120},
    {"Bahadurganj",     120},
    {"Bikramganj",      117},
    {"Bodh gaya",       111},
    {"Buxar",           117},
    {"Bihar Sharif",    120},
    {"Bhagalpur",       111},
    {"Bhabua",          120},
    {"Bettiah",         120},
    {"Begusarai",       118},
    {"Behea",           124},
    {"Barh",            120},
    {"Barauli",         125},
    {"Barbigha",        122},
    {"Barahiya",        124},
    {"Banka",           112},
    {"Banmankhi Bazar", 114},
    {"BAIRGANIA",       125},
    {"BAKHTIARPUR",     120},
    {"Ballia",          114},
    {"Chaibasa",        134},
    {"Chanpatia",       123},
    {"Chhapra",         122},
    {"Colgong",         112},
    {"Dalsingh sarai",  120},
    {"Darbhanga",       125},
    {"Daudnagar",       112},
    {"Dehri",           128},
    {"Deoria",          120},
    {"Dighwara",        117},
    {"Dumraon",         118},
    {"Fatwah",          120},
    {"Forbesganj",      120},
    {"Gaya",            110},
    {"Jamalpur",        114},
    {"Gopalganj",       118},
    {"Hajipur",         120},
    {"Hilsa",           119},
    {"Hisua",           111},
    {"Islampur",        114},
    {"Jagdispur",       116},
    {"Jamalpur",        114},
    {"Jamui",           113},
    {"Jehanabad",       113},
    {"Jhajha",          110},
    {"Jogabani",        120},
    {"Kanti",           120},
    {"Katihar",         111},
    {"Khagaria",        117},
    {"Kharagpur",       111},
    {"Kishanganj",      118},
    {"Lakhisarai",      116},
    {"Lalganj",         120},
    {"Madhepura",       118},
    {"Madhubani",       128},
    {"Maharajganj",     118},
    {"Mahnar Bazar",    122},
    {"Makhdumpur",      111},
    {"Maner",           116},
    {"Manihari",        112},
    {"Masaurhi",        116},
    {"Mirganj",         120},
    {"Mohania",         128},
    {"Mokameh",         120},
    {"Motihari",        121},
    {"Motipur",         120},
    {"Munger",          115},
    {"Murliganj",       120},
    {"Muzaffarpur",     121},
};

// "Chandigarh": 2 entries
constexpr StationEntry kChandigarh[] = {
    {"Chandigarh",    100},
    {"Dalli-Rajhara", 122},
};

// "Chhattisgarh": 22 entries
constexpr StationEntry kChhattisgarh[] = {
    {"AHIWARA",         130},
    {"AKALTARA",        130},
    {"AMBAGARH CHAWKI", 120},
    {"AMBIKAPUR",       130},
    {"ARANG",           125},
    {"Bilaspur",        131},
    {"Bhatapara",       130},
    {"Bemetra",         134},
    {"Basna",           123},
    {"Champa",          120},
    {"Chirmiri",        121},
    {"Balod",           120},
    {"Baloda bazar",    130},
    {"Dhamtari",        123},
    {"Dhanbad",         115},
    {"Bhilai",          129},
    {"Janjgir",         125},
    {"Jashpurnagar",    138},
    {"Kawardha",        140},
    {"Korba",           122},
    {"Mahasamund",      121},
    {"Mungeli",         133},
};

// "Delhi": 3 entries
constexpr StationEntry kDelhi[] = {
    {"Bhajanpura",  95},
    {"Delhi",       92},
    {"Dwarka",      92},
};

// "Gujarat": 46 entries
constexpr StationEntry kGujarat[] = {
    {"AHMADABAD",     120},
    {"AMRELI",        130},
    {"ANAND",         125},
    {"ANJAR",         100},
    {"ANKLESVAR",     140},
    {"Bhavnagar",     120},
    {"Bharuch",       140},
    {"Bhuj",           99},
    {"Dahod",         132},
    {"Daman and Diu", 125},
    {"Dehgam",        124},
    {"Dharampur",     118},
    {"Dholka",        125},
    {"Dwarka",        118},
    {"Gandhidham",    100},
    {"Gandhinagar",   122},
    {"Godhra",        135},
    {"Himatnagar",    120},
    {"Idar",          118},
    {"Jamnagar",      120},
    {"Junagadh",      150},
    {"Kadi",          117},
    {"Kalavad",       130},
    {"Kalol",         136},
    {"Kapadvanj",     126},
    {"Karjan",        135},
    {"Keshod",        153},
    {"Khambhaliya",   122},
    {"Khambhat",      120},
    {"Kheda",         119},
    {"Khedbrahma",    117},
    {"Kheralu",       115},
    {"Kodinar",       139},
    {"Lathi",         129},
    {"Limbdi",        105},
    {"Lunawada",      133},
    {"Mahesana",      116},
    {"Mahuva",        120},
    {"Manavadar",     153},
    {"Mandvi",        110},
    {"Mangrol",       152},
    {"Mansa",         120},
    {"Mithapur",      110},
    {"Modasa",        123},
    {"Morbi",         110},
    {"Nadiad",        120},
};

// "Gujarat": found only when typed
constexpr StationEntry kGujaratTypedOnly[] = {
    {"Rajkot",   130},
    {"Surat",    150},
    {"Vadodara", 150},
};

// "Haryana": 32 entries
constexpr StationEntry kHaryana[] = {
    {"AMBALA",        100},
    {"ASSANDH",        85},
    {"ATELI",          85},
    {"Babiyal",       110},
    {"Bahadurgarh",    90},
    {"Bhiwani",        74},
    {"Barwala",        70},
    {"Bawal",          91},
    {"Charkhi Dadri",  78},
    {"Cheeka",         90},
    {"Ballabhgarh",    94},
    {"Ellenabad",      59},
    {"Faridabad",      83},
    {"Fatehabad",      67},
    {"Ganaur",         95},
    {"Gharaunda",      99},
    {"Gohana",         80},
    {"Gurgaon",        93},
    {"Habitat",        90},
    {"Hansi",          70},
    {"Hisar",          65},
    {"Hodal",          96},
    {"Jagadhri",      110},
    {"Jamalpur",       84},
    {"Jind",           75},
    {"Kaithal",        88},
    {"Kalan Wali",     65},
    {"Kalka",         110},
    {"Karnal",        100},
    {"Ladwa",         102},
    {"Mahendragarh",   82},
    {"Manesar",        92},
};

// "Himachal Pradesh": 4 entries
constexpr StationEntry kHimachalPradesh[] = {
    {"BADDI",      110},
    {"Dharamsala", 113},
    {"Hamirpur",   115},
    {"Mandi",      116},
};

// "Jammu & Kashmir": 1 entry
constexpr StationEntry kJammuAndKashmir[] = {
    {"Kathua", 110},
};

// "Jharkhand": 27 entries
constexpr StationEntry kJharkhand[] = {
    {"Adityapur",         130},
    {"Bokaro steel city", 113},
    {"Barughutu",         113},
    {"Chakradharpur",     136},
    {"Chandil",           120},
    {"Chandrapura",       113},
    {"Chatra",            114},
    {"Churi",             130},
    {"Daltonganj",        130},
    {"Deoghar",           115},
    {"Dumka",             120},
    {"Garhwa",            131},
    {"Ghatshila",         112},
    {"Giridih",           113},
    {"Godda",             117},
    {"Gomoh",             113},
    {"Gumia",             111},
    {"Gumla",             138},
    {"Hazaribag",         111},
    {"Jamshedpur",        113},
    {"Jamtara",           110},
    {"Jhumri tilaiya",    113},
    {"Khunti",            134},
    {"Lohardaga",         133},
    {"Madhupur",          115},
    {"Monoharpur",        145},
    {"Musabani",          112},
};

// "Karnataka": 2 entries
constexpr StationEntry kKarnataka[] = {
    {"Afzalgarh", 140},
    {"",          noValue},
};

// "Madhya Pradesh": 53 entries
constexpr StationEntry kMadhyaPradesh[] = {
    {"AJAIGARH",   130},
    {"AKODIA",     130},
    {"ALAMPUR",    105},
    {"ALIRAJPUR",  125},
    {"AMANGANJ",   130},
    {"AMARKANTAK", 130},
    {"AMARPATAN",  125},
    {"AMARWARA",   115},
    {"AMBADA",     110},
    {"AMBAH",       90},
    {"AMLA",       100},
    {"ANJAD",       95},
    {"ANTARI",     105},
    {"ANUPPUR",    120},
    {"ASHOKNAGAR", 135},
    {"BALAGHAT",   130},
    {"Burhanpur",   90},
    {"Bhopal",     142},
    {"Betul",      100},
    {"Barwani",     98},
    {"Chhatarpur", 124},
    {"Chhindwara",  92},
    {"Dabra",      109},
    {"Damoh",      131},
    {"Datia",      112},
    {"Dewas",      116},
    {"Dhar",       103},
    {"Fatehabad",  112},
    {"Guna",       133},
    {"Gwalior",    104},
    {"Harda",      112},
    {"Indore",     110},
    {"Itarsi",     130},
    {"Jabalpur",   130},
    {"Jhabua",     110},
    {"Kailaras",   110},
    {"Katni",      133},
    {"Khurai",     136},
    {"Kotma",      125},
    {"Lahar",      100},
    {"Maharajpur", 122},
    {"Mahidpur",   118},
    {"Maihar",     130},
    {"Manasa",     108},
    {"Manawar",     95},
    {"Mandideep",  141},
    {"Mandla",     128},
    {"Mandsaur",   110},
    {"Mauganj",    120},
    {"Mhow",       106},
    {"Mhowgaon",   107},
    {"Morena",     103},
    {"Multai",     108},
};

// "Maharashtra": 23 entries
constexpr StationEntry kMaharashtra[] = {
    {"Achalpur",    90},
    {"AHMADPUR",   120},
    {"AKOLA",       95},
    {"AKOT",        90},
    {"AMRAVATI",    90},
    {"ARVI",       100},
    {"ASHTA",      120},
    {"Bhusawal",    87},
    {"Bhandara",   123},
    {"Chalisgaon",  81},
    {"Chinchani",  116},
    {"Dhule",       80},
    {"Ghatanji",   113},
    {"Gondiya",    130},
    {"Jalgaon",     85},
    {"Kamthi",     113},
    {"Malegaon",    85},
    {"Malkapur",    90},
    {"Mangrulpir",  98},
    {"Manmad",      82},
    {"Mehkar",      93},
    {"Morshi",     102},
    {"Murtuzapur",  99},
};

// "Orissa": 23 entries
constexpr StationEntry kOrissa[] = {
    {"ATHMALLIK",    140},
    {"Byasanagar",   145},
    {"Brajrajnagar", 141},
    {"Bhuban",       145},
    {"Bhadrak",      140},
    {"Belpahar",     141},
    {"Basudebpur",   135},
    {"Baripada",     120},
    {"Bargarh",      137},
    {"Barbil",       152},
    {"Bargarh",      137},
    {"Bamra",        146},
    {"Debagarh",     149},
    {"Bolangir",     130},
    {"Baleshwar",    130},
    {"Dhenkanal",    144},
    {"Jajapur",      144},
    {"Jharsuguda",   142},
    {"Joda",         150},
    {"Kantabanji",   121},
    {"Karanjia",     140},
    {"Kendujhar",    153},
    {"Kuchinda",     146},
};

// "Punjab": 51 entries
constexpr StationEntry kPunjab[] = {
    {"Abohar",               60},
    {"Adampur",             105},
    {"AKALGARH",             75},
    {"AJNALA",               90},
    {"AMLOH",                95},
    {"ALAMPUR",              95},
    {"AMRITSAR",             90},
    {"AHMEDGARH",            90},
    {"ANANDPURSAHIB",       111},
    {"Budhlada",             73},
    {"Bhagha Purana",        84},
    {"Barnala",              82},
    {"Batala",              102},
    {"Bathinda",             72},
    {"Dasuya",              102},
    {"Dhuri",                87},
    {"Dinanagar",           113},
    {"Faridkot",             79},
    {"Fazilka",              60},
    {"Firozpur",             80},
    {"Army Cantt. Fazilka",  59},
    {"Giddarbaha",           67},
    {"Gobindgarh",           98},
    {"Gurdaspur",           102},
    {"Hoshiarpur",          110},
    {"Hussainabad",          98},
    {"Jagraon",              89},
    {"Jaitu",                77},
    {"Jalandhar",           101},
    {"Jandiala",             99},
    {"Kapurthala",           99},
    {"Karor",                98},
    {"Kartarpur",           102},
    {"Khanna",               96},
    {"Kharar",               90},
    {"Kot Kapura",           79},
    {"Kurali",              100},
    {"Kamahi devi",         109},
    {"Longowal",             81},
    {"Ludhiana",             95},
    {"Malerkotla",           89},
    {"Malout",               62},
    {"Mandi Dabwali",        62},
    {"Mansa",                72},
    {"Maur",                 72},
    {"Moga",                 86},
    {"Mohali",              100},
    {"Morinda",              99},
    {"Mukatsar sahib",       70},
    {"Mukerian",            113},
    {"Nabha",                90},
};

// "Rajasthan": 47 entries
constexpr StationEntry kRajasthan[] = {
    {"Aburoad",     110},
    {"AJMER",        80},
    {"AKLERA",      130},
    {"ALWAR",        90},
    {"AMET",         80},
    {"ANTAH",       115},
    {"ANUPGARH",     50},
    {"ASIND",        90},
    {"Bali",        100},
    {"Bikaner",      64},
    {"Bilara",       78},
    {"Bhilwara",     95},
    {"Bhinmal",      90},
    {"Bharatpur",   102},
    {"Beawar",       79},
    {"Barmer",       69},
    {"Baran",       117},
    {"Bandikui",     97},
    {"Banswara",    142},
    {"Churu",        72},
    {"Devgarh",      78},
    {"Falna",       101},
    {"Fatehpur",     75},
    {"Hanumangarh",  55},
    {"Harsawa",      75},
    {"Jaipur",       88},
    {"Jaisalmer",    50},
    {"Jaitaran",     76},
    {"Jalore",       90},
    {"Jhunjhunu",    71},
    {"Jodhpur",      75},
    {"Kota",        113},
    {"Laxmangarh",   97},
    {"Ladnun",       69},
    {"Lakheri",     109},
    {"Lalsot",      102},
    {"Losal",        78},
    {"Mahwa",       101},
    {"Makrana",      78},
    {"Malpura",      90},
    {"Mandalgarh",  113},
    {"Mandawa",      73},
    {"Mangrol",     101},
    {"Merta",        72},
    {"Mount abu",   113},
    {"Nadbai",      102},
    {"Nagar",       105},
};

// "Sikkim": 1 entry
constexpr StationEntry kSikkim[] = {
    {"Gangtok", 151},
};

// "Utter Pradesh": 87 entries
constexpr StationEntry kUtterPradesh[] = {
    {"Achhenera",           100},
    {"AGRA",                100},
    {"AKBARPUR",            140},
    {"AJHUWA",              115},
    {"AHRAURA",             125},
    {"AILUM",                95},
    {"ALAWALPUR",           105},
    {"ALIGANJ",             140},
    {"ALIGARH",              95},
    {"ALLAHABAD",           120},
    {"ALIGANJ",             140},
    {"ALLAPUR",              95},
    {"AMANPUR",             100},
    {"AMBEHTA",             110},
    {"AMETHI",              100},
    {"AMRAUDHA",            100},
    {"AMROHA",              125},
    {"ANTU",                110},
    {"AONLA",               100},
    {"ANUPSHAHR",            90},
    {"ATARRA",              125},
    {"ATRAULI",             110},
    {"AURAIYA",             100},
    {"AURAS",               105},
    {"AYODHYA",             110},
    {"AZAMGARH",            120},
    {"AZMATGARH",           125},
    {"Badaun",              100},
    {"Bijnor",              130},
    {"Bulandshahr",          99},
    {"Bharthana",            92},
    {"Bareilly",            121},
    {"Banda",               122},
    {"Balrampur",           140},
    {"Chakeri",             110},
    {"Chandausi",           113},
    {"Charkhari",           118},
    {"Chitrakoot",          123},
    {"Dadri",                98},
    {"BAHRAICH",            140},
    {"Etah",                 98},
    {"Etawah",               99},
    {"Faizabad",            109},
    {"Farrukhabad",         105},
    {"Fatehabad",            97},
    {"Fatehgarh",           105},
    {"Fatehpur Chaurasi",   104},
    {"Fatehpur Sikri",      101},
    {"Fatehpur",            115},
    {"Firozabad",            98},
    {"Ghatampur",           111},
    {"Kakrana (Ghaziabad)",  98},
    {"Ghazipur",            125},
    {"Gorakhpur",           120},
    {"Greater Noida",        97},
    {"Hamirpur",            113},
    {"Hapur",               101},
    {"Hardoi",              109},
    {"Hathras",              97},
    {"Jais",                110},
    {"Jaleswar",             97},
    {"Jamalpur",            120},
    {"Jaunpur",             120},
    {"Jhansi",              115},
    {"Kalpi",               105},
    {"Kanpur",              110},
    {"Kheri",               123},
    {"Kota",                132},
    {"Kulpahar",            120},
    {"Laharpur",            117},
    {"Lakhimpur",           120},
    {"Lalgopalganj",        115},
    {"Lalitpur",            130},
    {"Lalganj",             120},
    {"Lar",                 122},
    {"Loni",                 95},
    {"Lucknow",             108},
    {"Maharajganj",         136},
    {"Mahoba",              119},
    {"Mahuli",              129},
    {"Mathura",             100},
    {"Meerut",              110},
    {"Mirzapur",            121},
    {"Modinagar",           100},
    {"Moradabad",           130},
    {"Muradnagar",           99},
    {"Muzaffarnagar",       119},
};

// "Uttarakhand": 16 entries
constexpr StationEntry kUttarakhand[] = {
    {"ALMORA",    140},
    {"Bageshwar", 140},
    {"Bazpur",    143},
    {"Berinag",   143},
    {"Chamba",    133},
    {"Champawat", 149},
    {"Dehradun",  130},
    {"Haldwani",  148},
    {"Haridwar",  133},
    {"Jaspur",    143},
    {"Kanda",     120},
    {"Kashipur",  145},
    {"Kichha",    131},
    {"Kotdwara",  139},
    {"Manglaur",  127},
    {"Mussoorie", 130},
};

// "West Bengal": 41 entries
constexpr StationEntry kWestBengal[] = {
    {"Adra",           110},
    {"ALIPURDUAR",     135},
    {"AMTA",           130},
    {"ARAMBAG",        125},
    {"AARA",           110},
    {"ASANSOL",        110},
    {"Baharampur",     120},
    {"Bidhan nagar",   130},
    {"Barrackpur",     129},
    {"Barasat",        126},
    {"Bardhaman",      121},
    {"Bankura",        112},
    {"Barakar",        113},
    {"Balurghat",      122},
    {"Chinsura",       127},
    {"Dalkhola",       113},
    {"Darjeeling",     139},
    {"Bally",          130},
    {"Dhulian",        111},
    {"Durgapur",       118},
    {"Haldia",         139},
    {"Howrah",         128},
    {"Hugli Chuchura", 126},
    {"Islampur",       122},
    {"Jalpaiguri",     134},
    {"Jamalpur",       127},
    {"Jhargram",       120},
    {"Kalimpong",      140},
    {"Kharagpur",      123},
    {"Kolkata",        128},
    {"Konnagar",       127},
    {"Krishnanagar",   124},
    {"Madhyamgram",    127},
    {"Mainaguri",      135},
    {"Malbazar",       140},
    {"Mathabhanga",    133},
    {"Medinipur",      124},
    {"Memari",         125},
    {"Manoharpukar",   128},
    {"Murshidabad",    121},
    {"Nabadwip",       124},
};

// "Other station(Four Year)": 28 entries
constexpr StationEntry kOtherStationFourYear[] = {
    {"Bhuj",           40},
    {"Dehradun",      107},
    {"Venugurla",      70},
    {"Mahabaleshwar",  93},
    {"Jharsuguda",    103},
    {"Dum Dum",        79},
    {"Guwahati",       83},
    {"Agartala",      110},
    {"Shillong",       74},
    {"New Delhi",      43},
    {"Amritsar",       62},
    {"Agra",           90},
    {"Allahabad",      72},
    {"Jaipur",         44},
    {"Nandurbar",      62},
    {"Indore",         65},
    {"Veraval",       114},
    {"Bhopal",         90},
    {"Jabalpur",       78},
    {"Jagdalpur",      56},
    {"Raipur",         58},
    {"Nagpur",         76},
    {"Gaya",           82},
    {"Jamshedpur",     86},
    {"Imphal",         61},
    {"Bagratawa",      84},
    {"Punasa",         72},
    {"Thikri",         72},
};

// Holds one group per state-list entry, in list order. Each group has its name, the entries the
// station list shows, and the entries found only when typed. A group's position in this array is
// the index that stationListEntries, groupNamed and findRainfallMm use, so reordering rows changes
// which group an index means. Only Gujarat has typed-only entries; the others pass an empty span,
// in which every search finds nothing.
constexpr StationGroup kGroups[] = {
    {"Andhra Pradesh",           kAndhraPradesh,            {}},
    {"Assam",                    kAssam,                    {}},
    {"Bihar",                    kBihar,                    {}},
    {"Chandigarh",               kChandigarh,               {}},
    {"Chhattisgarh",             kChhattisgarh,             {}},
    {"Delhi",                    kDelhi,                    {}},
    {"Gujarat",                  kGujarat,                  kGujaratTypedOnly},
    {"Haryana",                  kHaryana,                  {}},
    {"Himachal Pradesh",         kHimachalPradesh,          {}},
    {"Jammu & Kashmir",          kJammuAndKashmir,          {}},
    {"Jharkhand",                kJharkhand,                {}},
    {"Karnataka",                kKarnataka,                {}},
    {"Madhya Pradesh",           kMadhyaPradesh,            {}},
    {"Maharashtra",              kMaharashtra,              {}},
    {"Orissa",                   kOrissa,                   {}},
    {"Punjab",                   kPunjab,                   {}},
    {"Rajasthan",                kRajasthan,                {}},
    {"Sikkim",                   kSikkim,                   {}},
    {"Utter Pradesh",            kUtterPradesh,             {}},
    {"Uttarakhand",              kUttarakhand,              {}},
    {"West Bengal",              kWestBengal,               {}},
    {"Other station(Four Year)", kOtherStationFourYear,     {}},
};
// clang-format on

static_assert(std::size(kGroups) == kStationGroupCount);

} // namespace

// The span views the static array, so it stays valid for the life of the program and keeps the
// group index order.
std::span<const StationGroup> stationCatalogue() {
    return kGroups;
}

// Builds the state list's entries afresh on each call, one per group in kGroups order, so an
// entry's position equals its group index. The views point into static literals and stay valid
// after the vector is gone.
std::vector<std::string_view> stateListEntries() {
    std::vector<std::string_view> names;
    // Names are copied in array order, with no sorting or removal of repeats, so the result has
    // kStationGroupCount entries.
    for (const StationGroup& g : kGroups)
        names.push_back(g.name);
    return names;
}

// Gives the entries the station list shows for one group, in their stored order, with repeated
// names and Karnataka's empty entry kept in place. group must be below kStationGroupCount, for
// example an index that groupNamed returned, because it is used directly as an array index.
std::vector<std::string_view> stationListEntries(std::size_t group) {
    std::vector<std::string_view> names;
    // Only the listed span is read. Gujarat's list therefore lacks "Rajkot", "Surat" and
    // "Vadodara", even though findRainfallMm finds them when they are typed.
    for (const StationEntry& e : kGroups[group].listed)
        names.push_back(e.name);
    return names;
}

// Turns the state list's text into a group index by exact, case-sensitive comparison with each
// group name. The start text, a misspelling or a name in other case gives nothing. Example:
// "Delhi" gives 5 and "Gujarat" gives 6.
std::optional<std::size_t> groupNamed(std::string_view stateText) {
    // Scans all kStationGroupCount groups in order. The group names are all distinct, so the first
    // match is the only one.
    for (std::size_t g = 0; g < kStationGroupCount; ++g)
        if (kGroups[g].name == stateText)
            return g;
    return std::nullopt;
}

namespace {
// Returns the first entry whose name equals the text exactly, or null when there is none, which
// includes every search of an empty span. The pointer refers into a static array, so it remains
// valid after the call.
const StationEntry* firstNamed(std::span<const StationEntry> entries, std::string_view name) {
    // The projection compares the text with each entry's name field rather than with the whole
    // entry.
    const auto found = std::ranges::find(entries, name, &StationEntry::name);
    return found == entries.end() ? nullptr : &*found;
}
} // namespace

// Finds the rainfall in mm for the station text within one group, searching the listed entries
// first and then the typed-only ones. Names count only within their group: "Dwarka" gives 92 in
// group 5 and 118 in group 6. group must be below kStationGroupCount, as for stationListEntries.
std::optional<std::int16_t> findRainfallMm(std::size_t group, std::string_view stationText) {
    const StationGroup& g = kGroups[group];
    // The first entry with the name decides, even the empty one that carries no value.
    const StationEntry* e = firstNamed(g.listed, stationText);
    // Typed-only entries are searched only when no listed entry has the name, so a listed entry
    // takes precedence over a typed-only one with the same name. Example: "Surat" is not in
    // Gujarat's listed entries, so this second search finds it and gives 150.
    if (e == nullptr)
        e = firstNamed(g.typedOnly, stationText);
    // Three cases lead here: an entry with a value, no entry with the name, or an entry that
    // carries no value. The last two both give nothing, so the caller sees them the same way. In
    // Karnataka an empty text gives nothing, while "Afzalgarh" gives 140.
    return e == nullptr ? std::nullopt : e->rainfallMm;
}

// Stops the press only while the state list still shows kSelectState. Any other text passes, even
// one that names no group; groupNamed then gives nothing for it.
std::optional<StationPrompt> checkStateChoice(std::string_view stateText) {
    // The comparison is exact, so only the unchanged start text is caught.
    if (stateText != kSelectState)
        return std::nullopt;
    // The message and the focus on the state list go to the screen, with the title that every
    // lookup prompt shares.
    return StationPrompt{"You have not selected any state. Select a state and proceed.",
                         kSubmitInformationTitle, StationField::StateList};
}

// Stops the press only while the station field still shows kSelectStation. Any other text passes
// here, including a name found in no group or a typed-only name, and findRainfallMm then decides
// whether a rainfall exists for it.
std::optional<StationPrompt> checkStationChoice(std::string_view stationText) {
    // The comparison is exact, so the start text in other case, or with added blanks, counts as a
    // choice and passes.
    if (stationText != kSelectStation)
        return std::nullopt;
    // The prompt carries the shared lookup title, like the state check's prompt, and differs from
    // it in text and focus.
    return StationPrompt{"You have not selected any location. Select a location and proceed.",
                         kSubmitInformationTitle, StationField::SlopeField};
}

} // namespace core
