// A goods receipt's freight on the server, on both backends: the cost its carrier's freight
// table gives (rate per tonne on the receipt's weight, the supplier's own rate winning, else the
// cost per trip; "0" when anything is missing), the difference of a freight bill over the
// invoices and receipts it pays, the refusal of an unknown receipt, and the freight links'
// table made again, its rows kept, on a database that had its earlier key.

#include "server/access/Sessions.h"
#include "server/core/Access.h"
#include "server/core/CommandContext.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Receipt 40 of supplier 3003 (municipality 55/35/3548708) came with 12,500 t on the truck of
// gate entry 20 (type 2, carrier 4); its first line is under entry type 31, of transport
// operation 2, for a product of subgroup 1. The carrier's table has a row for operation 2 and
// one for operation 1 that must not be taken.
const char *const kFreteFixture = R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (3003, 1, 'USINA', 55, 35, 3548708);
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, ID_Tipo_Caminhao) VALUES (1, 4, 2);
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (20, 1);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_Tipo_Operacao_Transporte) VALUES
  (1, 31, '101', 'E', 2);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (7, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (2702, 7);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Transportadora, ID_PT_Entrada_Saida, Peso_Total_Receb,
                            ID_Status_Recebimento) VALUES (40, 1, 3003, 4, 20, 12.500, 2);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto) VALUES (40, 1, 1, 31, 2702);
INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,
                                           ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada,
                                           Custo_Total_por_Viagem) VALUES
  (4, 1, 2, 1, 55, 35, 3548708, 2, 40.00, 900.00), (4, 1, 1, 1, 55, 35, 3548708, 2, 99.00, 999.00);
)";

// The receipt number goes in as text, so a test can also ask for receipt 41, which the fixture
// does not insert. The company is fixed at 1, the only one the fixture has.
QString custoFrete(const char *recebimento)
{
    return QStringLiteral("<calcular_co_recebimento_custo_frete><id_recebimento>%1</id_recebimento><id_empresa>1</id_empresa>"
                          "</calcular_co_recebimento_custo_frete>")
        .arg(QLatin1String(recebimento));
}

// The reply holds an element of the command's own name inside another of the same name, so
// comparing the whole string checks both levels. `valor` is the exact text expected: an amount
// with a decimal comma such as "500,00", or the bare "0" when no cost can be worked out.
QString custoFreteResposta(const char *valor)
{
    return QStringLiteral("<calcular_co_recebimento_custo_frete><calcular_co_recebimento_custo_frete>%1</calcular_co_recebimento_custo_frete>"
                          "</calcular_co_recebimento_custo_frete>")
        .arg(QLatin1String(valor));
}

// Unlike the cost command, this one is sent the receipt alone, with no company element.
QString diferenca(const char *recebimento)
{
    return QStringLiteral("<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido><id_recebimento>%1</id_recebimento>"
                          "</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>")
        .arg(QLatin1String(recebimento));
}

// Here the value sits in an element with its own name, not one repeating the command's. A negative
// difference keeps its sign in front, as in "-50,00".
QString diferencaResposta(const char *valor)
{
    return QStringLiteral("<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido><diferenca_custo_frete>%1</diferenca_custo_frete>"
                          "</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>")
        .arg(QLatin1String(valor));
}

// Each test gets its own core with the fixture's rows already in place. The tests change those
// rows freely, so a test must not count on what another one left behind.
class RecebimentoFreteTest : public BackendTest {
protected:
    void SetUp() override
    {
        // The macro declares `db`, which the next line moves into the core. From then on the
        // database is reached only through `core`.
        VX_OPEN_SCHEMA_BACKEND(db);
        core = servedCore(std::move(db));
        // The fixture goes straight into the database as one batch of statements, with no session
        // and none of the apply's rules in between.
        core->applyDdl(QString::fromUtf8(kFreteFixture));
    }

    // Runs a purchasing command without a credential: the default `SessionUser` stands for the
    // session. A business refusal comes back as text in the reply, so the tests look for it there.
    // The NF-e test calls the core with a `Caller` instead, because there the user's rights
    // matter.
    QString sco(const QString &request, const SessionUser &session = {})
    {
        return core->executeMethod(QStringLiteral("Executar_SCO_COM"), request, session);
    }

    std::unique_ptr<ServerCore> core;
};

TEST_P(RecebimentoFreteTest, CustoFrete_ByTheCarriersTableForTheTruckTheOperationAndTheSuppliersPlace)
{
    // The cases share one database and run in order, so `desfaz` has to put back what `ajuste`
    // changed for the cases that follow. The last case deletes the receipt's line and has no undo,
    // so it must stay last. The undo of the cost per trip case restores only the row of operation
    // 2; the row of operation 1 keeps a rate of 0 from there on. Worked amounts: 12.5 × 40.00 =
    // 500,00; 12.5 × 38.00 = 475,00; 12.5 × 40.01 = 500.125, which becomes 500,13.
    struct Caso {
        const char *nome;
        const char *ajuste, *desfaz;
        const char *resposta;
    } casos[] = {
        {"rate per tonne on the receipt's weight", "", "", "500,00"},
        {"the supplier's own rate wins",
         "INSERT INTO PG_Transportadora_Valor_Frete_Terceiro (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte,"
         " ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, ID_Terceiro, Custo_Unitario_por_Tonelada,"
         " ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES (4, 1, 2, 1, 55, 35, 3548708, 2, 3003, 38.00, 1, '2024-01-01');",
         "DELETE FROM PG_Transportadora_Valor_Frete_Terceiro;", "475,00"},
        {"half a cent rounds up", "UPDATE PG_Transportadora_Valor_Frete SET Custo_Unitario_por_Tonelada = 40.01 WHERE ID_Tipo_Operacao_Transporte = 2;",
         "UPDATE PG_Transportadora_Valor_Frete SET Custo_Unitario_por_Tonelada = 40 WHERE ID_Tipo_Operacao_Transporte = 2;", "500,13"},
        {"without a rate per tonne, the cost per trip", "UPDATE PG_Transportadora_Valor_Frete SET Custo_Unitario_por_Tonelada = 0;",
         "UPDATE PG_Transportadora_Valor_Frete SET Custo_Unitario_por_Tonelada = 40 WHERE ID_Tipo_Operacao_Transporte = 2;", "900,00"},
        {"the carrier of the truck when the receipt names none", "UPDATE CO_Recebimento SET ID_Transportadora = NULL;",
         "UPDATE CO_Recebimento SET ID_Transportadora = 4;", "500,00"},
        {"no row for the operation", "UPDATE PG_Entrada_Saida SET ID_Tipo_Operacao_Transporte = 3;",
         "UPDATE PG_Entrada_Saida SET ID_Tipo_Operacao_Transporte = 2;", "0"},
        {"no row for the truck type", "UPDATE PG_Caminhao SET ID_Tipo_Caminhao = 5;", "UPDATE PG_Caminhao SET ID_Tipo_Caminhao = 2;", "0"},
        {"no gate entry", "UPDATE CO_Recebimento SET ID_PT_Entrada_Saida = NULL;", "UPDATE CO_Recebimento SET ID_PT_Entrada_Saida = 20;", "0"},
        {"no weight", "UPDATE CO_Recebimento SET Peso_Total_Receb = NULL;", "UPDATE CO_Recebimento SET Peso_Total_Receb = 12.5;", "0"},
        {"no line", "DELETE FROM CO_Recebimento_Item;", "", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty string means there is nothing to run, so the first case reads the fixture
        // exactly as it was inserted.
        if (*c.ajuste)
            core->applyDdl(QString::fromUtf8(c.ajuste));
        // EXPECT does not leave the test on a mismatch, so the undo below still runs and one
        // failing case does not spoil the next.
        EXPECT_EQ(sco(custoFrete("40")), custoFreteResposta(c.resposta));
        if (*c.desfaz)
            core->applyDdl(QString::fromUtf8(c.desfaz));
    }
}

TEST_P(RecebimentoFreteTest, UnknownReceipt_IsRefusedByBothCommands)
{
    // Only the inner element is compared, because the element around it differs between the two
    // commands.
    const QString recusa = QStringLiteral("<mensagem_rejeicao>Recebimento 41 não encontrado.</mensagem_rejeicao>");
    // The command after `<<` is sent a second time only when the check fails, to show the whole
    // reply.
    EXPECT_TRUE(sco(custoFrete("41")).contains(recusa)) << sco(custoFrete("41")).toStdString();
    EXPECT_TRUE(sco(diferenca("41")).contains(recusa)) << sco(diferenca("41")).toStdString();
    // Which companies' receipts a session reads is the read rule's (ReadCompanyTests).
}

TEST_P(RecebimentoFreteTest, Diferenca_TheBillLessTheInvoicesAndTheReceiptsItPays)
{
    // Freight bill 50 of 300,00; invoice 101 now costs 200,00 and receipt 40 150,00.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento, Valor_Total_NF_Receb) VALUES (50, 1, 2, 300.00);"
        "UPDATE CO_Recebimento SET Custo_Frete_NF_Receb = 150.00 WHERE ID_Recebimento = 40;"
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, Custo_Frete_NF_Fat) VALUES (1, 101, 1, 200.00), (1, 102, 1, 999.00);"
        "INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_Serie, ID_Nota_Fiscal) VALUES (50, 1, 101);"));
    // 300,00 − 200,00 = 100,00. Invoice 102, with its 999,00, is there to show that an invoice not
    // linked to the bill is left out.
    EXPECT_EQ(sco(diferenca("50")), diferencaResposta("100,00")) << "the invoices alone, as the invoice window reads it";
    core->applyDdl(QStringLiteral("INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_NF_de_Recebimento) VALUES (50, 40);"));
    // The second link adds receipt 40 to what the bill pays: 300,00 − 200,00 − 150,00 = −50,00.
    // The result is not cut off at zero.
    EXPECT_EQ(sco(diferenca("50")), diferencaResposta("-50,00"));
    // Receipt 40 has a freight cost of its own, 150,00, but that counts only against a bill linked
    // to it. Its missing total is taken as zero, so the answer is "0,00" and not an empty value.
    EXPECT_EQ(sco(diferenca("40")), diferencaResposta("0,00")) << "a receipt with no links and no total";
}

// The supplier NF-e data is the XML reader's: a user holding every right of company 1 writes
// none of it, and reads it with the purchasing menu.
TEST_P(RecebimentoFreteTest, NFeData_NoClientWritesIt_ThePurchasingMenuReadsIt)
{
    // A reference into the core's own database, used to set up the user and to read the result
    // without going through any session.
    Database &db = core->database();
    db.execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (7, 'ANA', 'ANA', 'S')"));
    db.execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 7, 'S')"));
    // The rights are copied from the rows of CA_Menu, so user 7 gets each menu item the schema
    // defines. A refusal below therefore cannot come from a missing menu right.
    db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                              "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu"));
    core->applyDdl(QStringLiteral("INSERT INTO CO_Recebimento_NF_Eletronica (ID_Recebimento_NFe, ide_nNF) VALUES (1, '9101');"));
    QString credential;
    {
        // The session is opened directly on the database, so the core's mutex is held around it.
        // The inner block releases it before the calls to the core further down.
        std::lock_guard lock(core->mutex());
        credential = sessions::open(db, 7, 1, Value(), databaseNow(db));
    }
    const Caller caller{credential, QStringLiteral("em-processo")};
    for (const char *tabela : {"CO_Recebimento_NF_Eletronica", "CO_Recebimento_NF_Eletronica_Item"}) {
        SCOPED_TRACE(tabela);
        const DeltaRow linha{DeltaAction::Insert, {}, {{QStringLiteral("ID_Recebimento_NFe"), Value(qint64(2))}}};
        try {
            // The provider name is "dsp" followed by the table's name. The call has to throw:
            // coming back normally, even with errors listed for the row, counts as a failure on
            // the next line.
            const ApplyResult r = core->apply(caller, ApplyRequest{QStringLiteral("SCO"), QStringLiteral("dsp") + QLatin1String(tabela), 0, {linha}});
            ADD_FAILURE() << "written: " << (r.errors.empty() ? std::string() : r.errors.front().message.toStdString());
        } catch (const ServerError &e) {
            // Both sides are put in lower case, so the check does not depend on how the server
            // spells the table's name in its message.
            EXPECT_EQ(e.message().toLower(), QStringLiteral("a tabela %1 não é alterada pelo cliente.").arg(QLatin1String(tabela).toString().toLower()));
        }
    }
    // Still the one row inserted by the setup: the refused insert of row 2 left nothing behind.
    EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_NF_Eletronica")).rows[0][0].toString(), QStringLiteral("1"));
    // The same caller who may not write the table reads it through the generic select, and gets
    // back the number stored above.
    const QString lido = core->executeMethod(caller, QStringLiteral("Executar_SCO_COM"),
                                             QStringLiteral("<select_generico_sco><sentenca_sql>Select ide_nNF From CO_Recebimento_NF_Eletronica"
                                                            "</sentenca_sql></select_generico_sco>"));
    EXPECT_TRUE(lido.contains(QStringLiteral("9101"))) << lido.toStdString();
}

// Runs each test of the class once on SQLite and once on PostgreSQL; `backendName` gives the two
// runs their names.
INSTANTIATE_TEST_SUITE_P(Backends, RecebimentoFreteTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// A table whose declaration gained a generated key (as the freight links, once keyed by receipt,
// series and invoice): a database made before gets the table made again, its rows kept.
class ChaveTrocadaTest : public BackendTest {};

TEST_P(ChaveTrocadaTest, TheTableIsMadeAgainWithItsKey_ItsRowsKept_AndLeftAloneAfterwards)
{
    // Opened with the macro that differs from the other class's: this test brings its own table in
    // the two schema files below.
    VX_OPEN_BACKEND(db);
    ServerCore core(std::move(db));
    // Both versions carry the same file name, as when a file of the schema is edited between two
    // releases. Here the three columns together are the key, so none of them may be null.
    const SchemaFile antes{QStringLiteral("010_vinculo.sql"),
                           QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Vinculo (\n  ID_Recebimento INTEGER NOT NULL,\n"
                                          "  ID_Serie INTEGER NOT NULL,\n  ID_Nota_Fiscal INTEGER NOT NULL,\n"
                                          "  PRIMARY KEY (ID_Recebimento, ID_Serie, ID_Nota_Fiscal)\n);\n")};
    // CREATE TABLE IF NOT EXISTS does nothing when the table is there, so the new shape can only
    // come from `applySchemaFiles` making the table again. The index is on a column the earlier
    // table lacks, so it can be created only after that.
    const SchemaFile depois{QStringLiteral("010_vinculo.sql"),
                            QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Vinculo (\n  ID_Vinculo SERIAL PRIMARY KEY,\n"
                                           "  ID_Recebimento INTEGER NOT NULL,\n  ID_Serie INTEGER,\n  ID_Nota_Fiscal INTEGER,\n"
                                           "  ID_NF_de_Recebimento INTEGER\n);\n"
                                           "CREATE INDEX IF NOT EXISTS IX_TST_Vinculo_AR ON TST_Vinculo (ID_NF_de_Recebimento);\n")};
    applySchemaFiles(core.database(), {antes});
    core.database().execute(QStringLiteral("INSERT INTO TST_Vinculo (ID_Recebimento, ID_Serie, ID_Nota_Fiscal) VALUES (15500, 1, 15501), "
                                           "(15500, 1, 15502)"));
    applySchemaFiles(core.database(), {depois});
    // Reads the table afresh on each call and gives one string per row, with "~" for null. The
    // order by the generated key makes the two comparisons below exact.
    const auto linhas = [&core] {
        QStringList out;
        for (const Row &r : core.database()
                                .query(QStringLiteral("SELECT ID_Vinculo, ID_Recebimento, ID_Serie, ID_Nota_Fiscal, ID_NF_de_Recebimento "
                                                      "FROM TST_Vinculo ORDER BY ID_Vinculo"))
                                .rows) {
            QStringList v;
            for (const Value &x : r)
                v << (x.isNull() ? QStringLiteral("~") : x.toString());
            out << v.join(QLatin1Char('|'));
        }
        return out;
    };
    // The kept rows get keys 1 and 2, and the new column is null in both. ASSERT stops the test
    // here on a mismatch, since the rest builds on these rows.
    ASSERT_EQ(linhas(), QStringList({"1|15500|1|15501|~", "2|15500|1|15502|~"}));
    // A link to a receipt holds no invoice; the key goes on after the kept rows, and the next
    // start leaves the table as it is.
    core.database().execute(QStringLiteral("INSERT INTO TST_Vinculo (ID_Recebimento, ID_NF_de_Recebimento) VALUES (15500, 40)"));
    applySchemaFiles(core.database(), {depois});
    // Key 3 shows that the generator carries on after the kept rows. This matters on PostgreSQL,
    // where rows written with explicit keys do not advance a SERIAL column's sequence. Applying
    // the same file again changed none of the three rows.
    EXPECT_EQ(linhas(), QStringList({"1|15500|1|15501|~", "2|15500|1|15502|~", "3|15500|~|~|40"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ChaveTrocadaTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace
