// The GIA-SP processing and register on the server, on both backends: the behaviour that gives
// the tax of the book's extended form is the session's own, whatever the request claims, and
// the file's stamp is written only by its command.

#include "server/core/Schema.h"
#include "server/tests/ApplyRow.h"
#include "server/tests/Backends.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Company 1: the GIA of March 2016 and two exits of the period, one with an alternative ICMS
// and one inactive. Ana (7) holds behaviour 100, Rui (8) does not; both hold every menu item.
const char *const kGiaFixture = R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz');
INSERT INTO LF_GIA (ID_Empresa, Ano, Mes, Regime_Tributario) VALUES (1, 2016, 3, '01');
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, Tipo_de_Documento, NF_Numero, Data_de_Entrada_ou_Saida, CFOP_NF,
  Valor_Total_NF, ICMS_Valor, Alternativo_ICMS_Valor, ID_Status_Mercadoria) VALUES
  (800, 1, 'S', 1, '2016-03-02 00:00:00', '5.101', 1000.00, 120.00, 100.00, 1),
  (801, 1, 'S', 2, '2016-03-03 00:00:00', '5.101', 500.00, 60.00, NULL, 2),
  (802, 1, 'S', 3, '2016-03-04 00:00:00', '5.101', 200.00, 24.00, 0, 1);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (7, 'ANA', 'ANA', 'S'), (8, 'RUI', 'RUI', 'S');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 7, 'S'), (1, 8, 'S');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 7, 100, 'S');
)";

class GiaTest : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        core = servedCore(std::move(db));
        core->applyDdl(QString::fromUtf8(kGiaFixture));
        core->database().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                                "SELECT 1, E.ID_Entidade, M.ID_Menu, 'S' FROM CA_Menu M, CA_Entidade E"));
    }

    QString processarComo(qint64 usuario, const char *flag)
    {
        QString credential;
        {
            std::lock_guard lock(core->mutex());
            credential = sessions::open(core->database(), usuario, 1, Value(), databaseNow(core->database()));
        }
        return core->executeMethod(Caller{credential, QStringLiteral("em-processo")}, QStringLiteral("Executar_SLF_COM"),
                                   QStringLiteral("<processar_gia_eletronica><id_empresa>1</id_empresa><ano>2016</ano><mes>3</mes>"
                                                  "<entidade_atual_possui_comportamento100>%1</entidade_atual_possui_comportamento100>"
                                                  "</processar_gia_eletronica>")
                                       .arg(QLatin1String(flag)));
    }

    QString imposto()
    {
        const OpenResult r = core->database().query(
            QStringLiteral("SELECT CAST(ROUND(Valor_do_Imposto * 100) AS INTEGER) FROM LF_GIA_Detalhe_CFOP WHERE CFOP = '5.101'"));
        return r.rows.empty() ? QStringLiteral("none") : r.rows[0][0].toString();
    }

    std::unique_ptr<ServerCore> core;
};

} // namespace

TEST_P(GiaTest, TheTaxFollowsTheSessionsBehaviour_NotTheRequestsClaim)
{
    struct Caso {
        qint64 usuario;
        const char *flag;
        const char *imposto; // in cents
    } casos[] = {
        // The extended form: the alternative value, nothing for the inactive row, the ICMS otherwise.
        {7, "S", "12400"},
        {7, "N", "12400"},
        // Without behaviour 100 the book's ICMS of every row, whatever the request says.
        {8, "S", "20400"},
        {8, "N", "20400"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("user %1, flag %2").arg(c.usuario).arg(QLatin1String(c.flag)).toStdString());
        EXPECT_EQ(processarComo(c.usuario, c.flag), QString());
        EXPECT_EQ(imposto(), QString::fromLatin1(c.imposto));
    }
}

TEST_P(GiaTest, TheFilesStampIsWrittenOnlyByItsCommand)
{
    const QString recusa = QStringLiteral("O campo Data_e_Hora_Geracao_Arquivo da GIA é gravado somente pelo servidor.");
    DeltaRow linha;
    linha.action = DeltaAction::Update;
    linha.original = {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("Ano"), Value(2016)}, {QStringLiteral("Mes"), Value(3)},
                      {QStringLiteral("Data_e_Hora_Geracao_Arquivo"), Value()}};
    linha.values = {{QStringLiteral("Data_e_Hora_Geracao_Arquivo"), Value(QStringLiteral("2016-04-05 10:15:30"))}};
    EXPECT_EQ(aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_GIA"), linha), recusa);

    DeltaRow nova;
    nova.action = DeltaAction::Insert;
    nova.values = {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("Ano"), Value(2016)}, {QStringLiteral("Mes"), Value(4)},
                   {QStringLiteral("Data_e_Hora_Geracao_Arquivo"), Value(QStringLiteral("2016-04-05 10:15:30"))}};
    EXPECT_EQ(aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_GIA"), nova), recusa);

    // The other columns are the register's.
    DeltaRow tipo = linha;
    tipo.values = {{QStringLiteral("Tipo_da_GIA"), Value(QStringLiteral("02"))}};
    EXPECT_EQ(aplicarComo(*core, 7, QStringLiteral("SLF"), QStringLiteral("dspLF_GIA"), tipo), QString());
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT COUNT(*) FROM LF_GIA WHERE Data_e_Hora_Geracao_Arquivo IS NOT NULL")).rows[0][0].toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, GiaTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);
