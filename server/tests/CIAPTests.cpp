// The documents of a CIAP movement on the server, on both backends, whatever the window checked:
// a receipt of the row's company, or none.

#include "server/core/Schema.h"
#include "server/tests/ApplyRow.h"
#include "server/tests/Backends.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Company 1's press movement of November 2026; receipt 700 of company 1, 800 of company 2.
// Ana (7) holds every menu item.
const char *const kCIAPFixture = R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz'), (2, 'Filial');
INSERT INTO LF_CIAP_Movto (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto) VALUES (1, 2026, 11, 'PRENSA', 'IM');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa) VALUES (700, 1), (800, 2);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (7, 'ANA', 'ANA', 'S');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 7, 'S');
)";

// Each test starts from a database in the schema's state with one movement of company 1, a receipt
// in each of two companies and user 7, whose access covers company 1 only. Changes go through the
// core as that user, and the tables are then read directly to see what was really written.
class CIAPTest : public BackendTest {
protected:
    void SetUp() override
    {
        // Without PostgreSQL the macro returns from SetUp() here with a skip or a fatal failure.
        // GoogleTest then leaves the test body out, so no test meets a null core.
        VX_OPEN_SCHEMA_BACKEND(db);
        core = servedCore(std::move(db));
        core->applyDdl(QString::fromUtf8(kCIAPFixture));
        // Grants whatever CA_Menu holds in this schema, so a refusal in these tests does not come
        // from a missing menu item.
        core->database().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                                "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu"));
    }

    // Sends the insert of one document of the fixture's movement as user 7 and returns the
    // refusal, empty when the row was accepted. Only the key and the receipt vary, so a different
    // answer comes from one of them.
    QString inserir(qint64 item, const Value &recebimento)
    {
        return aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Movto_Item"),
                           linhaDelta(DeltaAction::Insert, "ID_CIAP_Movto_Item", item,
                                      {{"ID_Empresa", Value(1)},
                                       {"Ano", Value(2026)},
                                       {"Mes", Value(11)},
                                       {"Codigo_do_Bem", Value(QStringLiteral("PRENSA"))},
                                       {"ID_CIAP_Tipo_Movto", Value(QStringLiteral("IM"))},
                                       {"ID_Recebimento", recebimento}}));
    }

    std::unique_ptr<ServerCore> core;
};

} // namespace

TEST_P(CIAPTest, AReceiptOfAnotherCompanyOrOfNone_IsRefused_NoReceiptIsWritten)
{
    const QString outra = QStringLiteral("Aviso de Recebimento não pertencente a empresa atual!");
    struct Caso {
        const char *nome;
        Value recebimento;
        QString recusa;
    };
    // 800 exists but belongs to company 2, and 999 is not in CO_Recebimento; both get the same
    // message. 0 and null both count as having no receipt, so those rows are accepted.
    const Caso casos[] = {
        {"own company's receipt", Value(700), {}},
        {"another company's receipt", Value(800), outra},
        {"a number that names no receipt", Value(999), outra},
        {"receipt 0", Value(0), {}},
        {"no receipt", Value(), {}},
    };
    qint64 item = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case has its own key, 1 to 5, so an accepted row neither collides with the next
        // case nor enters its count.
        ++item;
        EXPECT_EQ(inserir(item, c.recebimento), c.recusa);
        // The table is checked as well as the answer: a refused insert must leave 0 rows under its
        // key, an accepted one exactly 1.
        EXPECT_EQ(core->database().query(QStringLiteral("SELECT COUNT(*) FROM LF_CIAP_Movto_Item WHERE ID_CIAP_Movto_Item = %1").arg(item)).rows.at(0).at(0).toInt(),
                  c.recusa.isEmpty() ? 1 : 0);
    }
}

TEST_P(CIAPTest, DeletingAMovement_TakesItsDocumentsAndOtherCredits)
{
    ASSERT_EQ(inserir(1, Value(700)), "");
    // Written straight to the table with the movement's five key values, so that the delete has a
    // dependent row in each of the two child tables.
    core->database().execute(QStringLiteral("INSERT INTO LF_CIAP_Outros_Creditos (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto,"
                                            " Numero_Parcela_do_ICMS) VALUES (1, 2026, 11, 'PRENSA', 'IM', 1)"));
    // The movement is identified by five columns. The helper sets the first, and the other four
    // are added to the original values so that the delete names exactly this movement.
    DeltaRow linha = linhaDelta(DeltaAction::Delete, "ID_Empresa", 1, {});
    linha.original.push_back({QStringLiteral("Ano"), Value(2026)});
    linha.original.push_back({QStringLiteral("Mes"), Value(11)});
    linha.original.push_back({QStringLiteral("Codigo_do_Bem"), Value(QStringLiteral("PRENSA"))});
    linha.original.push_back({QStringLiteral("ID_CIAP_Tipo_Movto"), Value(QStringLiteral("IM"))});
    EXPECT_EQ(aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Movto"), linha), "");
    // Counting whole tables is enough because the only movement, document and credit here are the
    // ones this test set up.
    for (const char *tabela : {"LF_CIAP_Movto", "LF_CIAP_Movto_Item", "LF_CIAP_Outros_Creditos"})
        EXPECT_EQ(core->database().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).rows.at(0).at(0).toInt(), 0) << tabela;
}

INSTANTIATE_TEST_SUITE_P(Backends, CIAPTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);
