// Each area declares its rights rows beside its commands (server/commands/rights): the
// registration refuses a command without its row and a command row without its command.

#include "server/access/RightsRows.h"
#include "server/commands/Commands.h"
#include "server/core/ServerCore.h"

#include <gtest/gtest.h>

using namespace vx::server;

namespace {

std::string refusal(const QStringList &served)
{
    try {
        requireCommandRights(served);
    } catch (const std::logic_error &e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(AreaRights, RegistrationRefusesACommandWithoutItsRowAndARowWithoutItsCommand)
{
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    ASSERT_NO_THROW(registerAllCommands(core));
    const QStringList served = core.commands().names();
    EXPECT_EQ(refusal(served), "");

    QStringList more = served;
    more << QStringLiteral("SVD/comando_sem_linha");
    EXPECT_EQ(refusal(more), "command SVD/comando_sem_linha has no rights row");

    QStringList fewer = served;
    ASSERT_EQ(fewer.removeAll(QStringLiteral("SVD/criar_pedido_de_venda")), 1);
    EXPECT_EQ(refusal(fewer), "rights row for SVD/criar_pedido_de_venda, which no handler serves");

    // A module's row does not stand for another module's command of the same name.
    QStringList otherModule = served;
    otherModule << QStringLiteral("SPT/criar_pedido_de_venda");
    EXPECT_EQ(refusal(otherModule), "command SPT/criar_pedido_de_venda has no rights row");

    // The registration itself: a core serving a command of no row does not come up.
    ServerCore other(openSqlite(QStringLiteral(":memory:")));
    other.commands().add(QStringLiteral("SVD"), QStringLiteral("comando_sem_linha"), [](CommandContext &) { return QString(); });
    EXPECT_THROW(registerAllCommands(other), std::logic_error);
}

TEST(AreaRights, EveryAreaFileGivesRowsAndTheTableIsTheirsInAreaOrder)
{
    const std::vector<AreaRights> &areas = areaRights();
    ASSERT_GE(areas.size(), 11u);
    size_t writes = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(areas[i].name.toStdString());
        EXPECT_FALSE(areas[i].writes.empty());
        if (i > 0) {
            EXPECT_LT(areas[i - 1].name, areas[i].name);
        }
        for (size_t k = 0; k < areas[i].writes.size(); ++k, ++writes) {
            ASSERT_LT(writes, rightsTable().size());
            EXPECT_EQ(rightsTable()[writes].name, areas[i].writes[k].name);
        }
    }
    EXPECT_EQ(writes, rightsTable().size());
}
