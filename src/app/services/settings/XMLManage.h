#pragma once

#include <string>

namespace kelvarra {

/// The player's settings in "UserDefault.xml". The file is the only state: every call reads it anew. Main thread only.
class XMLManage {
public:
    /// Creates the file with its defaults if it is missing.
    XMLManage();

    static XMLManage& Instance();

    /// The value without surrounding white space; empty for an unknown key, and for a bad file, which is logged.
    std::string getVal(const std::string& nodeName) const;
    /// On any failure, a key that is no XML name included, the file stays as it was and standard output says why.
    void Change(const std::string& nodeName, const std::string& val) const;

private:
    void createMissingFile() const;

    std::string path;
};

} // namespace kelvarra
