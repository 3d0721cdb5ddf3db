/*
 * Turns an XML connection file into a list of pairs, refusing the whole file at the first thing it
 * doesn't expect. Control runs from the public read through parse, which walks the root's
 * children, to readPair and number for each pair, and ends with a uniqueness check over the
 * finished list. The helpers report a problem by throwing, with a text that says where in the file
 * it lies. read catches what they throw and turns it into the error field, so a bad file reaches
 * the caller as a value.
 */
#include "ConnectionFile.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace pellan {

namespace {

using boost::property_tree::ptree;

const char kRoot[] = "RS232Connections";
const std::size_t kMaxPairName = 32;

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The property tree stores attributes and comments as children under these reserved keys, so loops
// over elements must pass over them or they would be refused as unknown elements.
bool isMarkup(const std::string& key)
{
    return key == "<xmlattr>" || key == "<xmlcomment>";
}

// The name becomes part of socket names in which '/' separates the parts. Allowing no '/' keeps a
// pair "a/0" from sharing its name with end 0 of pair "a".
bool isPlainName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxPairName) {
        return false;
    }
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c == '.';
        if (!plain) {
            return false;
        }
    }
    return true;
}

std::int32_t number(const ptree& element, const char* attribute, const std::string& where)
{
    auto text = element.get_optional<std::string>(std::string("<xmlattr>.") + attribute);
    if (!text) {
        throw FileError(where + ": attribute \"" + attribute + "\" is missing");
    }
    // strtoll sets errno only on failure, so an old value must be cleared first.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text->c_str(), &end, 10);
    // Empty text needs its own test, since strtoll gives 0 for it and stops at the terminating
    // zero. "12a" stops at 'a', and 2147483648 fits a long long but fails the range check instead
    // of wrapping.
    if (text->empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX) {
        throw FileError(where + ": attribute \"" + attribute + "\" is not a number: \"" + *text + "\"");
    }
    return static_cast<std::int32_t>(value);
}

PortPair readPair(const ptree& element, std::size_t position)
{
    PortPair pair;
    std::string where = "pair " + std::to_string(position);
    pair.name = element.get<std::string>("<xmlattr>.name", "");
    if (!isPlainName(pair.name)) {
        throw FileError(where + ": the name must be 1 to 32 letters, digits, '_', '-' or '.'");
    }
    where = "pair \"" + pair.name + "\"";
    int ends = 0;
    for (const auto& [key, child] : element) {
        if (isMarkup(key)) {
            continue;
        }
        if (key != "End") {
            throw FileError(where + ": unknown element <" + key + ">");
        }
        // Must come before the writes below: ends has two places, so a third End would be stored
        // past the array.
        if (ends == 2) {
            throw FileError(where + ": more than two ends");
        }
        std::string endWhere = where + ", end " + std::to_string(ends + 1);
        pair.ends[ends].moduleIndex = number(child, "moduleIndex", endWhere);
        pair.ends[ends].moduleType = number(child, "moduleType", endWhere);
        pair.ends[ends].lineIndex = number(child, "line", endWhere);
        ++ends;
    }
    if (ends != 2) {
        throw FileError(where + ": a pair has two ends");
    }
    return pair;
}

// Pellan_getPort takes the first end that matches, so an end may occur only once in the file.
void checkUnique(const std::vector<PortPair>& pairs)
{
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        for (std::size_t j = 0; j < pairs.size(); ++j) {
            if (i < j && pairs[i].name == pairs[j].name) {
                throw FileError("pair \"" + pairs[i].name + "\" is named twice");
            }
            for (int a = 0; a < 2; ++a) {
                for (int b = 0; b < 2; ++b) {
                    // Different pairs are compared once, all four combinations of their ends;
                    // within one pair only end 0 against end 1, so no end is compared with itself.
                    if ((i < j || (i == j && a < b)) && pairs[i].ends[a] == pairs[j].ends[b]) {
                        const LineEnd& end = pairs[i].ends[a];
                        throw FileError("the end (module index " + std::to_string(end.moduleIndex) +
                                        ", module type " + std::to_string(end.moduleType) + ", line " +
                                        std::to_string(end.lineIndex) + ") is in more than one place");
                    }
                }
            }
        }
    }
}

std::vector<PortPair> parse(const std::string& fileName)
{
    ptree document;
    boost::property_tree::read_xml(fileName, document);
    const ptree* root = nullptr;
    for (const auto& [key, child] : document) {
        if (key == "<xmlcomment>") {
            continue;
        }
        if (key != kRoot || root != nullptr) {
            throw FileError("the file must hold one <RS232Connections> element");
        }
        root = &child;
    }
    if (root == nullptr) {
        throw FileError("the file must hold one <RS232Connections> element");
    }
    std::vector<PortPair> pairs;
    for (const auto& [key, child] : *root) {
        if (isMarkup(key)) {
            continue;
        }
        if (key != "Pair") {
            throw FileError("unknown element <" + key + ">");
        }
        // Positions count from 1 and leave out comments, as the size is taken before the pair is
        // added.
        pairs.push_back(readPair(child, pairs.size() + 1));
    }
    checkUnique(pairs);
    return pairs;
}

}  // namespace

ConnectionFile ConnectionFile::read(const std::string& fileName)
{
    ConnectionFile file;
    try {
        // When parse throws, nothing is assigned: pairs stays empty and valid stays false.
        file.pairs = parse(fileName);
        file.valid = true;
    } catch (const boost::property_tree::xml_parser_error& error) {
        file.error = error.what();
    } catch (const std::exception& error) {
        // Parser errors, caught above, already carry the file name in their text; the others get
        // it here.
        file.error = fileName + ": " + error.what();
    }
    return file;
}

}  // namespace pellan
