/*
 * Reads the look and the split angles of a stage's bullets from a nested record, with the defaults
 * kept when the item is empty.
 */
#include "battle/tables/BulletSkin.h"

#include "battle/tables/TableItem.h"

namespace kelvarra {

BulletSkin::BulletSkin(const TableItem& item) {
    if (item.isEmpty()) {
        return;
    }
    const TableItem record = item.nested();
    record.read("skin", m_skin);
    record.read("png", m_bPng);
    record.read("hit", m_hit);
    if (const auto offset = record.member("offset")) {
        const TableItem pair = offset->list();
        m_offset = {pair[0].realDistance(), pair[1].realDistance()};
    }
    if (const auto split = record.member("split")) {
        m_type = BulletType::SPLIT;
        m_split = split->integers();
    }
    if (const auto hitSplit = record.member("hit_split")) {
        m_hitSplit = hitSplit->integers();
        // The share counts only together with split angles. A percentage of 25 becomes 0.25; the
        // cast to float prevents an integer division, which would give 0.
        if (const auto percent = record.member("hit_split_hurt")) {
            m_hitSplitHurt = Fix64(static_cast<float>(percent->integer()) / 100);
        }
    }
}

} // namespace kelvarra
