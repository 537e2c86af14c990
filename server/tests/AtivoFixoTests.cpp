// The asset register's rules on the server, on both backends, whatever the window checked: a
// plate once among the group's active assets, the write-off date only with behaviour 152 and a
// balance of exactly 0, a written-off asset left as it is but for its date, and no deletion of
// an asset with movements.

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

class AtivoFixoTest : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        core = servedCore(std::move(db));
        core->applyDdl(QString::fromUtf8(kAtivosFixture));
        core->database().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                                "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu"));
    }

    // The apply of one row of the register by Ana in company 1: the refusal's text, "" when written.
    QString aplicar(const DeltaRow &linha)
    {
        Database &db = core->database();
        QString credential;
        {
            std::lock_guard lock(core->mutex());
            credential = sessions::open(db, 7, 1, Value(), databaseNow(db));
        }
        try {
            const ApplyResult r = core->apply(Caller{credential, QStringLiteral("em-processo")},
                                              ApplyRequest{QStringLiteral("SCT"), QStringLiteral("dspAF_Ativo_Fixo"), 0, {linha}});
            return r.errors.empty() ? QString() : r.errors.front().message;
        } catch (const ServerError &e) {
            return e.message();
        }
    }

    QString valor(const QString &sql) { return core->database().query(sql).rows.at(0).at(0).toString(); }

    std::unique_ptr<ServerCore> core;
};

struct Caso {
    const char *nome;
    bool baixa; // Ana holds behaviour 152
    DeltaAction acao;
    qint64 ativo;
    std::vector<std::pair<const char *, Value>> valores;
    const char *recusa; // "" when written
    const char *verificacao;
    const char *esperado;
};


TEST_P(AtivoFixoTest, EveryApplyOfTheRegisterKeepsItsRules)
{
    const Value nulo;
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
        core->database().execute(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Entidade = 7"));
        if (c.baixa)
            core->database().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, "
                                                    "Acesso_Permitido) VALUES (1, 7, 152, 'S')"));
        DeltaRow linha;
        linha.action = c.acao;
        const NamedValues chave{{QStringLiteral("ID_Ativo_Fixo"), Value(c.ativo)}};
        if (c.acao == DeltaAction::Insert)
            linha.values = chave;
        else
            linha.original = chave;
        for (const auto &[nome, v] : c.valores)
            linha.values.push_back({QString::fromLatin1(nome), v});
        EXPECT_EQ(aplicar(linha), QString::fromUtf8(c.recusa));
        EXPECT_EQ(valor(QString::fromLatin1(c.verificacao)), QString::fromUtf8(c.esperado));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AtivoFixoTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace
