/*
 * Writes and reads a group as identifier, name, member count and members; both branches must keep
 * this order.
 */
#include "core/Group.h"

#include "core/Archive.h"

namespace orbly {

void CGroup::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteUInt(nID);
        ar.WriteString(strName.Bytes());
        ar.WriteCount(arrMembers.size());
        for (const std::uint32_t member : arrMembers) {
            ar.WriteUInt(member);
        }
    } else {
        nID = ar.ReadUInt();
        strName = ar.ReadString();
        for (std::size_t n = ar.ReadCount(); n > 0; --n) {
            // Appends, so members already in the list would stay.
            arrMembers.push_back(ar.ReadUInt());
        }
    }
}

}  // namespace orbly
