// The asset register's rules on the server, on both backends, whatever the window checked: a
// plate once among the group's active assets, the write-off date only with behaviour 152 and a
// balance of exactly 0, a written-off asset left as it is but for its date, and no deletion of
// an asset with movements. The IT service requests' rows: the requester's part and the IT
// staff's solution, finalised requests kept, and the categories numbered per type.

#include "server/access/Sessions.h"
#include "server/core/Access.h"
#include "server/core/CommandContext.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/tests/ApplyRow.h"
#include "server/tests/Backends.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Companies 1 and 2 of group 9. Assets of company 1: 10 (0000010) worth 0,01, 13 (0000013) worth
// 0, 14 (0000014) written off, 15 (0000015) without movements; of company 2: 11 (0000123)
// active and 12 (0000456) written off. Ana (7) enters both companies and holds every menu item.
const char *const kAtivosFixture = R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9);
INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, Identificador, ID_Empresa, Observacao, Data_da_Baixa) VALUES
  (10, '0000010', 1, 'A', NULL), (11, '0000123', 2, 'B', NULL), (12, '0000456', 2, 'C', '2024-06-30 00:00:00'),
  (13, '0000013', 1, 'D', NULL), (14, '0000014', 1, 'E', '2024-06-30 00:00:00'), (15, '0000015', 1, 'F', NULL);
INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento, Valor_do_Movimento) VALUES
  (10, '2024-01-02 00:00:00', 1, 100), (10, '2024-02-02 00:00:00', 9, 99.99), (13, '2024-01-02 00:00:00', 1, 50),
  (13, '2024-02-02 00:00:00', 2, 50), (14, '2024-01-02 00:00:00', 1, 10), (14, '2024-02-02 00:00:00', 9, 10);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (7, 'ANA', 'ANA', 'S');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 7, 'S'), (2, 7, 'S');
)";

// Holds a core loaded with the two companies' assets. The cases of a test share that data, so a
// row written by one case is what the next one finds.
class AtivoFixoTest : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        core = servedCore(std::move(db));
        core->applyDdl(QString::fromUtf8(kAtivosFixture));
        // The grants are for company 1 alone, although Ana may enter both companies: aplicarComo
        // opens its sessions in company 1, and company 2 matters here just for the plates it
        // holds.
        core->database().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                                "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu"));
    }

    // The apply of one row of the register by Ana in company 1.
    QString aplicar(const DeltaRow &linha) { return aplicarComo(*core, 7, QStringLiteral("SCT"), QStringLiteral("dspAF_Ativo_Fixo"), linha); }

    // Reads the first column of the first row as text. The query must return at least one row,
    // which is why checks on a row that may be absent use COUNT(*) and expect "0" or "1".
    QString valor(const QString &sql) { return core->database().query(sql).rows.at(0).at(0).toString(); }

    std::unique_ptr<ServerCore> core;
};

// One apply and the state it must leave behind. The check query runs after refusals as well as
// successes, so a message returned for a row that was written anyway still fails the case.
struct Caso {
    const char *nome;
    bool baixa; // Ana holds behaviour 152
    DeltaAction acao;
    // The key of the row: a fixture asset for updates and deletes, the free key 20 for inserts.
    qint64 ativo;
    // The new values besides the key; empty for a delete, which linhaDelta identifies by its
    // original key.
    std::vector<std::pair<const char *, Value>> valores;
    const char *recusa; // "" when written
    // Run once the apply has returned; its single value is compared as text with esperado.
    const char *verificacao;
    const char *esperado;
};


// Runs the cases as a table, pairing a refusal with a nearby row that is accepted where possible,
// so that a rule which refuses too much is caught as well as one that refuses too little.
TEST_P(AtivoFixoTest, EveryApplyOfTheRegisterKeepsItsRules)
{
    // A default-built Value stands for SQL NULL, used below to clear the write-off date.
    const Value nulo;
    // The order matters, since the cases share one database. Key 20 is refused first and then
    // written with the plate of a written-off asset; asset 13 keeps its empty date when behaviour
    // 152 is absent and receives it later. The balances come from the movements: asset 10 has 100
    // less 99.99, so 0.01 remains and its write-off is refused, while asset 13 has 50 less 50,
    // exactly 0. Asset 14 must refuse the new Observacao before its date is removed, because from
    // then on it is no longer written off.
    const Caso casos[] = {
        {"a plate active in the group's other company", false, DeltaAction::Insert, 20, {{"Identificador", Value("0000123")}, {"ID_Empresa", Value(1)}},
         "Identificador do Ativo Fixo (Placa) já cadastrado. Verifique!!!", "SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 20", "0"},
        {"a plate written off there", false, DeltaAction::Insert, 20, {{"Identificador", Value("0000456")}, {"ID_Empresa", Value(1)}}, "",
         "SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 20", "1"},
        {"a changed plate", false, DeltaAction::Update, 15, {{"Identificador", Value("0000123")}},
         "Identificador do Ativo Fixo (Placa) já cadastrado. Verifique!!!", "SELECT Identificador FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 15", "0000015"},
        {"the write-off date without behaviour 152", false, DeltaAction::Update, 13, {{"Data_da_Baixa", Value("2024-07-01 00:00:00")}},
         "Usuário sem permissão para preencher ou retirar a Data da Baixa do Ativo!!!",
         "SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 13 AND Data_da_Baixa IS NULL", "1"},
        {"the write-off date on a balance of 0,01", true, DeltaAction::Update, 10, {{"Data_da_Baixa", Value("2024-07-01 00:00:00")}},
         "O Saldo do Ativo deve estar Zerado para que seja preenchida a Data da Baixa!!!",
         "SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 10 AND Data_da_Baixa IS NULL", "1"},
        {"the write-off date on a balance of 0", true, DeltaAction::Update, 13, {{"Data_da_Baixa", Value("2024-07-01 00:00:00")}}, "",
         "SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 13 AND Data_da_Baixa IS NULL", "0"},
        {"another change of a written-off asset", true, DeltaAction::Update, 14, {{"Observacao", Value("X")}},
         "Impossível alterar este Ativo. Ativo já baixado!!!", "SELECT Observacao FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 14", "E"},
        {"the write-off date removed", true, DeltaAction::Update, 14, {{"Data_da_Baixa", nulo}}, "",
         "SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 14 AND Data_da_Baixa IS NULL", "1"},
        {"an asset with movements deleted", false, DeltaAction::Delete, 10, {}, "Exclusão Manual de Ativo Fixo não permitida",
         "SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 10", "1"},
        {"an asset without movements deleted", false, DeltaAction::Delete, 15, {}, "", "SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = 15",
         "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Takes away what an earlier case granted. Without it, behaviour 152 would carry over from
        // the cases with baixa set to the deletions after them, which are meant to run without it.
        core->database().execute(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Entidade = 7"));
        // Granted for company 1, the company of the session. aplicarComo opens a new session for
        // each apply, so the one used below starts after this change.
        if (c.baixa)
            core->database().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, "
                                                    "Acesso_Permitido) VALUES (1, 7, 152, 'S')"));
        // Compares the complete message, so a refusal by a different rule, or by the access check,
        // does not pass for the expected one.
        EXPECT_EQ(aplicar(linhaDelta(c.acao, "ID_Ativo_Fixo", c.ativo, c.valores)), QString::fromUtf8(c.recusa));
        // For the changed plate, for example, asset 15 must still read 0000015 after the refusal.
        EXPECT_EQ(valor(QString::fromLatin1(c.verificacao)), QString::fromUtf8(c.esperado));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AtivoFixoTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// Bruno (3) is company 1's development responsible, Diego (5) works under him, Carla (4) does
// not. Requests: 10 and 13 Carla's pending, 11 Carla's answered, 12 Diego's pending. Type 1 has
// categories 1 and 2, type 2 category 1.
const char *const kChamadosFixture = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Entidade_Pai) VALUES
  (3, 'Bruno Lima', 'bruno', 'S', NULL), (4, 'Carla Dias', 'carla', 'S', NULL), (5, 'Diego Ávila', 'diego', 'S', 3);
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 3, 'S'), (1, 4, 'S'), (1, 5, 'S');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz');
INSERT INTO PG_Parametro (ID_Empresa, ID_RespSist_Desenv, ID_RespSist_Suporte) VALUES (1, 3, 5);
INSERT INTO IT_Tipo_Solicitacao (ID_IT_Tipo_Solicitacao, Descr_IT_Tipo_Solicitacao) VALUES (1, 'Suporte'), (2, 'Desenvolvimento');
INSERT INTO IT_Tipo_Solicitacao_Item (ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item, Descr_IT_Tipo_Solicitacao_Item) VALUES
  (1, 1, 'Impressora'), (1, 2, 'Rede'), (2, 1, 'Relatório');
INSERT INTO IT_Solicitacao (ID_IT_Solicitacao, ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item, ID_Resp_Solicitacao,
  Data_Solicitacao, Descr_Problema_ou_Necessidade, Data_Solucao, Descricao_Solucao) VALUES
  (10, 1, 1, 4, '2024-05-02 08:00:00', 'Impressora', NULL, NULL),
  (11, 1, 2, 4, '2024-05-02 09:00:00', 'Rede', '2024-05-03 10:00:00', 'Cabo trocado'),
  (12, 2, 1, 5, '2024-05-02 10:00:00', 'Relatório', NULL, NULL),
  (13, 1, 1, 4, '2024-05-04 08:00:00', 'Monitor', NULL, NULL);
)";

// Unlike the asset tests, these need several users, because the outcome depends on who sends the
// row as much as on what it holds.
class ChamadosTest : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        core = servedCore(std::move(db));
        core->applyDdl(QString::fromUtf8(kChamadosFixture));
        // Joins the whole of CA_Menu with the whole of CA_Entidade, so Bruno, Carla and Diego get
        // the same menu rights and what separates them in the tests is their part in the request.
        // It reads CA_Entidade, so it has to run after the fixture script.
        core->database().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                                "SELECT 1, E.ID_Entidade, M.ID_Menu, 'S' FROM CA_Menu M, CA_Entidade E"));
    }

    // The user is a parameter because the rules turn on it, and the provider because requests and
    // categories are written through different ones; the module is the same for both.
    QString aplicar(qint64 usuario, const QString &provider, const DeltaRow &linha)
    {
        return aplicarComo(*core, usuario, QStringLiteral("Geral"), provider, linha);
    }

    // Needs a query that returns a row, as the first one is read without a check.
    QString valor(const QString &sql) { return core->database().query(sql).rows.at(0).at(0).toString(); }

    std::unique_ptr<ServerCore> core;
};

// As in the asset table, a case pairs the answer with a look at the stored data; here it also
// names the user who applies the row.
struct CasoChamado {
    const char *nome;
    // 3 (Bruno) and 5 (Diego) act as IT staff, 4 (Carla) as a plain requester. Diego is also the
    // requester of 12, which makes it another person's request for Carla.
    qint64 usuario;
    DeltaAction acao;
    // A fixture request for updates and deletes; 20 to 22 are free keys for the inserts, one per
    // case, so a refused insert can be checked by counting its own key.
    qint64 solicitacao;
    std::vector<std::pair<const char *, Value>> valores;
    const char *recusa; // "" when written
    const char *verificacao;
    const char *esperado;
};

// The columns of a request fall into two parts: the problem belongs to its requester, the solution
// to the IT staff. The cases cross that line from both sides, and then try requests that already
// have a solution date.
TEST_P(ChamadosTest, TheRequesterAndTheITStaffEachWriteTheirPart)
{
    const char *const finalizada = "SELECT COUNT(*) FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 11";
    // What the new requests have in common, with a type and category that exist in the fixture.
    // The requester is left out on purpose, since that is what the insert cases vary.
    const std::vector<std::pair<const char *, Value>> nova = {{"ID_IT_Tipo_Solicitacao", Value(1)}, {"ID_IT_Tipo_Solicitacao_Item", Value(1)},
                                                              {"Data_Solicitacao", Value("2024-05-10 14:30:00")},
                                                              {"Descr_Problema_ou_Necessidade", Value("Teclado")}};
    // Returns a copy of nova with the extra columns appended; nova itself stays unchanged, so one
    // case's columns do not reach the next.
    auto com = [&](std::vector<std::pair<const char *, Value>> mais) {
        auto v = nova;
        v.insert(v.end(), mais.begin(), mais.end());
        return v;
    };
    // Run in order on shared data. Request 10 must still have no solution after Carla's refused
    // attempt, then takes her new description, and is deleted last while still pending. Request 11
    // is closed to Bruno although he is staff, and to Carla although it is hers: being finalised
    // outweighs both roles. On 13, Bruno's change of the description is refused, since staff
    // rights cover the solution alone; Diego then writes the solution, its date, its author and
    // priority 3, which is accepted because the description is not among his values.
    const CasoChamado casos[] = {
        {"Carla's new request", 4, DeltaAction::Insert, 20, com({{"ID_Resp_Solicitacao", Value(4)}}), "",
         "SELECT ID_Resp_Solicitacao FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 20", "4"},
        {"a new request in another's name", 4, DeltaAction::Insert, 21, com({{"ID_Resp_Solicitacao", Value(3)}}),
         "O Responsável da Solicitação deve ser o usuário que a cadastra.", "SELECT COUNT(*) FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 21", "0"},
        {"a new request with its solution by a requester", 4, DeltaAction::Insert, 22,
         com({{"ID_Resp_Solicitacao", Value(4)}, {"Descricao_Solucao", Value("Pronto")}}),
         "Somente a equipe de TI pode informar o atendimento da Solicitação.", "SELECT COUNT(*) FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 22", "0"},
        {"Carla applying a solution to her request", 4, DeltaAction::Update, 10, {{"Descricao_Solucao", Value("Resolvido")}},
         "Somente a equipe de TI pode informar o atendimento da Solicitação.",
         "SELECT COUNT(*) FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 10 AND Descricao_Solucao IS NULL", "1"},
        {"Carla changing her request", 4, DeltaAction::Update, 10, {{"Descr_Problema_ou_Necessidade", Value("Impressora sem toner")}}, "",
         "SELECT Descr_Problema_ou_Necessidade FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 10", "Impressora sem toner"},
        {"Carla changing Diego's request", 4, DeltaAction::Update, 12, {{"Descr_Problema_ou_Necessidade", Value("X")}},
         "Somente o solicitante pode alterar ou excluir esta Solicitação.",
         "SELECT Descr_Problema_ou_Necessidade FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 12", "Relatório"},
        {"Carla deleting Diego's request", 4, DeltaAction::Delete, 12, {}, "Somente o solicitante pode alterar ou excluir esta Solicitação.",
         "SELECT COUNT(*) FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 12", "1"},
        {"an answered request changed", 3, DeltaAction::Update, 11, {{"Descricao_Solucao", Value("X")}},
         "Impossível Alterar Solicitações Finalizadas", "SELECT Descricao_Solucao FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 11", "Cabo trocado"},
        {"an answered request deleted", 4, DeltaAction::Delete, 11, {}, "Impossível excluir Solicitações Finalizadas", finalizada, "1"},
        {"Bruno changing Carla's description", 3, DeltaAction::Update, 13, {{"Descr_Problema_ou_Necessidade", Value("X")}},
         "Somente o solicitante pode alterar ou excluir esta Solicitação.",
         "SELECT Descr_Problema_ou_Necessidade FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 13", "Monitor"},
        {"Diego, under Bruno, finalising Carla's request", 5, DeltaAction::Update, 13,
         {{"Descricao_Solucao", Value("Monitor trocado")}, {"Data_Solucao", Value("2024-05-05 11:00:00")}, {"ID_Resp_Solucao", Value(5)},
          {"Prioridade_para_Atendimento", Value(3)}},
         "", "SELECT Prioridade_para_Atendimento FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 13 AND Data_Solucao IS NOT NULL", "3"},
        {"Carla deleting her pending request", 4, DeltaAction::Delete, 10, {}, "", "SELECT COUNT(*) FROM IT_Solicitacao WHERE ID_IT_Solicitacao = 10",
         "0"},
    };
    for (const CasoChamado &c : casos) {
        SCOPED_TRACE(c.nome);
        // The key travels as a value for the inserts and as an original for the rest, so an update
        // or delete does not send the requester; whose request it is has to come from the stored
        // row.
        EXPECT_EQ(aplicar(c.usuario, QStringLiteral("dspIT_Solicitacao"), linhaDelta(c.acao, "ID_IT_Solicitacao", c.solicitacao, c.valores)),
                  QString::fromUtf8(c.recusa));
        // For Diego's case the query also filters on a solution date being present, so reading 3
        // proves that the priority and the date were both written.
        EXPECT_EQ(valor(QString::fromLatin1(c.verificacao)), QString::fromUtf8(c.esperado));
    }
}

// The number is counted within the type, not over the whole table, and the client's number is
// checked against it instead of being silently replaced.
TEST_P(ChamadosTest, ANewCategoryTakesTheNextNumberOfItsType)
{
    // Builds the row by hand because a category is keyed by type and number together, while
    // linhaDelta takes a single key column. Both parts go among the values, as for any insert.
    const auto categoria = [&](int tipo, int numero) {
        DeltaRow linha;
        linha.action = DeltaAction::Insert;
        linha.values = {{QStringLiteral("ID_IT_Tipo_Solicitacao"), Value(tipo)}, {QStringLiteral("ID_IT_Tipo_Solicitacao_Item"), Value(numero)},
                        {QStringLiteral("Descr_IT_Tipo_Solicitacao_Item"), Value("Nova")}};
        // Sent as Bruno, the development responsible.
        return aplicar(3, QStringLiteral("dspIT_Tipo_Solicitacao_Item"), linha);
    };
    // Type 1 holds categories 1 and 2, so the next is 3. Number 5 would leave a gap and is
    // refused, with the message naming the number expected.
    EXPECT_EQ(categoria(1, 5), "O número do Item da Solicitação deve ser 3, o seguinte do seu Tipo.");
    // Type 2 holds category 1 alone, so 2 is right for it even though the table already has three
    // rows and type 1 has a 2 of its own.
    EXPECT_EQ(categoria(2, 2), "");
    // Still 3 for type 1: neither the refused 5 nor the new category of type 2 has moved its
    // count.
    EXPECT_EQ(categoria(1, 3), "");
    // Three categories from the fixture plus the two accepted make 5; a sixth row would mean the
    // refused one had been stored.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM IT_Tipo_Solicitacao_Item")), "5");
}

// Repeats both request tests on SQLite and PostgreSQL, so the stored results and the messages must
// be the same on the two.
INSTANTIATE_TEST_SUITE_P(Backends, ChamadosTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace
