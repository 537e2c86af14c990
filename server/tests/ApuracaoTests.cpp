// The items of a tax assessment on the server, on both backends, whatever the window checked:
// at most one supporting reference per item, and an ICMS item's adjustment code.

#include "server/core/Schema.h"
#include "server/tests/ApplyRow.h"
#include "server/tests/Backends.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Company 1: ICMS assessment 10 and IPI assessment 11 of November 2026, receipt 700 and invoice
// 1/4951. Ana (7) holds every menu item.
const char *const kApuracaoFixture = R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz');
INSERT INTO LF_Tipo_Apuracao (ID_Tipo_Apuracao, Descricao_Tipo_Apuracao) VALUES (1, 'ICMS'), (2, 'IPI');
INSERT INTO LF_Tipo_Apuracao_Item (ID_Tipo_Apuracao_Item, Descricao_Tipo_Apuracao_Item) VALUES (1, 'Outros Débitos');
INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes) VALUES (10, 1, 1, 2026, 11), (11, 1, 2, 2026, 11);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa) VALUES (700, 1);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa) VALUES (1, 4951, 1);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (7, 'ANA', 'ANA', 'S');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 7, 'S');
)";

// gtest builds a new fixture object and runs SetUp for each test on each backend, so no ServerCore
// is carried from one test to the next.
class ApuracaoTest : public BackendTest {
protected:
    void SetUp() override
    {
        // The macro brings db into scope. The next line moves it into the core, so later
        // statements reach the database through core->database() and must not touch db again.
        VX_OPEN_SCHEMA_BACKEND(db);
        core = servedCore(std::move(db));
        core->applyDdl(QString::fromUtf8(kApuracaoFixture));
        // One grant per row of CA_Menu, which the fixture script does not fill: its rows have to
        // be there by now, or the statement inserts nothing and Ana is left without menu rights.
        core->database().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                                "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu"));
    }

    std::unique_ptr<ServerCore> core;
};

// One insert and its expected outcome. valores holds just what sets the case apart; the loop adds
// the key, the assessment and the item type.
struct CasoItem {
    const char *nome;
    // 10 is the ICMS assessment and 11 the IPI one. The item row carries this ID alone, so the tax
    // that decides whether a code is required has to be found through the assessment.
    qint64 apuracao;
    std::vector<std::pair<const char *, Value>> valores;
    // Compared as the whole text, and its first character is read to tell a refusal from a
    // success, so it must not be null.
    const char *recusa; // "" when written
};

} // namespace

TEST_P(ApuracaoTest, AnItemRestsOnOneReference_AnIcmsItemNeedsItsCode)
{
    const char *umGrupo = "Favor preencher somente um dos Grupos de Informações!!!";
    const char *codigo = "Favor Preencher o Código de Ajuste de Lançamento e de Apuração de Imposto!!!";
    // The groups are the receipt, the invoice (series plus number) and the process fields named
    // InfAdic. Rows that break the one-group rule satisfy the code rule, with code 123 or by
    // belonging to IPI, so the expected message can come from one rule alone. Code 0 counts as
    // missing, and a process text of three spaces does not make a second group beside receipt 700.
    const CasoItem casos[] = {
        {"ICMS, code and receipt", 10, {{"Codigo_de_Ajuste_Lancto", Value(123)}, {"ID_Recebimento", Value(700)}}, ""},
        {"ICMS, code and process", 10, {{"Codigo_de_Ajuste_Lancto", Value(123)}, {"InfAdic_Indicador_de_Origem", Value(QStringLiteral("1"))}}, ""},
        {"ICMS, code 0", 10, {{"Codigo_de_Ajuste_Lancto", Value(0)}, {"ID_Recebimento", Value(700)}}, codigo},
        {"ICMS, no code", 10, {{"Descricao_Apuracao_Item", Value(QStringLiteral("Ajuste"))}}, codigo},
        {"receipt and invoice", 10,
         {{"Codigo_de_Ajuste_Lancto", Value(123)}, {"ID_Recebimento", Value(700)}, {"ID_Serie", Value(1)}, {"ID_Nota_Fiscal", Value(4951)}},
         umGrupo},
        {"invoice and process", 11,
         {{"ID_Serie", Value(1)}, {"ID_Nota_Fiscal", Value(4951)}, {"InfAdic_Numero_Processo", Value(QStringLiteral("123/2026"))}}, umGrupo},
        {"IPI, no code, no group", 11, {{"Descricao_Apuracao_Item", Value(QStringLiteral("Ajuste"))}, {"Valor_Apuracao_Item", Value(10)}}, ""},
        {"IPI, blank process texts count as none", 11,
         {{"ID_Recebimento", Value(700)}, {"InfAdic_Descricao_Resumida", Value(QStringLiteral("   "))}}, ""},
    };
    // Advances on refused cases too, so the eight cases use keys 1 to 8 and the count below sees
    // just the row of its own case.
    qint64 item = 0;
    for (const CasoItem &c : casos) {
        SCOPED_TRACE(c.nome);
        auto valores = c.valores;
        valores.push_back({"ID_LF_Apuracao", Value(c.apuracao)});
        valores.push_back({"ID_Tipo_Apuracao_Item", Value(1)});
        ++item;
        EXPECT_EQ(aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao_Item"),
                              linhaDelta(DeltaAction::Insert, "ID_LF_Apuracao_Item", item, valores)),
                  QString::fromUtf8(c.recusa));
        // Checks the table as well as the message: the refused third case must leave no row with
        // key 3, while the first must leave one with key 1.
        EXPECT_EQ(core->database().query(QStringLiteral("SELECT COUNT(*) FROM LF_Apuracao_Item WHERE ID_LF_Apuracao_Item = %1").arg(item)).rows.at(0).at(0).toInt(),
                  *c.recusa ? 0 : 1);
    }
}

// The update names the invoice alone among its new values; the conflict shows only once the
// receipt it leaves untouched is taken into account.
TEST_P(ApuracaoTest, AnUpdateIsCheckedWithTheRowAsItWillBe)
{
    // ASSERT rather than EXPECT, because the updates below have no meaning unless item 1 was
    // written.
    ASSERT_EQ(aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao_Item"),
                          linhaDelta(DeltaAction::Insert, "ID_LF_Apuracao_Item", 1,
                                     {{"ID_LF_Apuracao", Value(10)}, {"Codigo_de_Ajuste_Lancto", Value(5)}, {"ID_Recebimento", Value(700)}})),
              "");
    DeltaRow linha = linhaDelta(DeltaAction::Update, "ID_LF_Apuracao_Item", 1, {{"ID_Serie", Value(1)}, {"ID_Nota_Fiscal", Value(4951)}});
    // linhaDelta gives an update just its key as original, so the other old values are added by
    // hand. With code 5 kept, the ICMS code rule is met; with receipt 700 kept next to invoice
    // 1/4951, two groups are filled.
    linha.original.push_back({QStringLiteral("ID_LF_Apuracao"), Value(10)});
    linha.original.push_back({QStringLiteral("Codigo_de_Ajuste_Lancto"), Value(5)});
    linha.original.push_back({QStringLiteral("ID_Recebimento"), Value(700)});
    EXPECT_EQ(aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao_Item"), linha),
              "Favor preencher somente um dos Grupos de Informações!!!");
    // The same row is sent again with an explicit null for the receipt. The refused apply left 700
    // stored, so the originals still describe the row; the null replaces 700 and the invoice
    // remains as the single group.
    linha.values.push_back({QStringLiteral("ID_Recebimento"), Value()});
    EXPECT_EQ(aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao_Item"), linha), "") << "the receipt cleared";
}

// A TEST_P suite runs only through an instantiation: this one runs both tests once per backend,
// with backendName supplying the suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Backends, ApuracaoTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);
