/*
 * Creates a uniquely named folder under the system's temporary directory and ties its life to the
 * object, so paths built from it hold only while the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kelvarra::test {

/// An empty folder that is removed again with all it holds.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp fills in the X's in place, so from here m_path names the real folder.
        if (mkdtemp(m_path.data()) == nullptr) {
            throw std::runtime_error("cannot create " + m_path);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(m_path); }

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "kelvarra-test-XXXXXX";
};

} // namespace kelvarra::test
