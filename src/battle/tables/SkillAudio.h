#pragma once

#include <string>

namespace kelvarra {

class TableItem;

/// The sound of a skill.
struct SkillAudio {
    /// Seconds into the use.
    float m_fAtTime = 0;
    std::string m_strAudio;

    /// Reads [animation frame, file name].
    explicit SkillAudio(const TableItem& item);
};

} // namespace kelvarra
