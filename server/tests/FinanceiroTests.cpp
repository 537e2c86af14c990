// The title command as the movement windows and the title register reach it, each with its own
// menu: the rights row admits any of the three, the handler each variant only for its windows.

#include "server/tests/CompanyFixture.h"

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

class TituloMenusTest : public CompanyFixture {};

// A credit notice 00000777/01 of 150,50 brought into the demo's open write-off 90010.
QString incluirNoMovimento(qint64 usuario)
{
    return QStringLiteral(
               "<update_fi_titulo><id_movimento>90010</id_movimento><id_empresa>1</id_empresa><id_tipo_movimento>4</id_tipo_movimento>"
               "<fi_numero_titulo>00000777</fi_numero_titulo><fi_parcela_titulo>01</fi_parcela_titulo>"
               "<data_inclusao>15/12/2026 10:00:00</data_inclusao><id_especie_titulo>4</id_especie_titulo><id_status_titulo>4</id_status_titulo>"
               "<id_empresa_conta>1</id_empresa_conta><id_conta>3</id_conta><id_resp_inclusao>%1</id_resp_inclusao><id_terceiro>1</id_terceiro>"
               "<id_terceiro_cobranca>0</id_terceiro_cobranca><serie_documento></serie_documento><numero_documento>777</numero_documento>"
               "<data_emissao>15/12/2026</data_emissao><data_vencimento>15/12/2026</data_vencimento><observacao_titulo></observacao_titulo>"
               "<id_tipo_movimento_item>13</id_tipo_movimento_item><titulo_valor>150,5</titulo_valor><titulo_saldo>150,5</titulo_saldo>"
               "<id_empresa_conta_debito_credito>1</id_empresa_conta_debito_credito><id_conta_debito_credito>0</id_conta_debito_credito>"
               "<id_status_titulo>4</id_status_titulo></update_fi_titulo>")
        .arg(usuario);
}

// The register's inclusion of 00000778/01 (species 1, 250,00).
QString incluirNoCadastro(qint64 usuario)
{
    return QStringLiteral(
               "<update_fi_titulo><id_movimento>0</id_movimento><id_titulo>0</id_titulo><id_empresa>1</id_empresa>"
               "<id_tipo_movimento>1</id_tipo_movimento><id_status_titulo>1</id_status_titulo><fi_numero_titulo>778</fi_numero_titulo>"
               "<fi_parcela_titulo>1</fi_parcela_titulo><id_especie_titulo>1</id_especie_titulo><id_empresa_conta>1</id_empresa_conta>"
               "<id_conta>2</id_conta><id_resp_inclusao>%1</id_resp_inclusao><id_terceiro>1</id_terceiro><id_terceiro_cobranca>1</id_terceiro_cobranca>"
               "<serie_documento>1</serie_documento><numero_documento>778</numero_documento><data_emissao>01/12/2026</data_emissao>"
               "<data_vencimento>01/01/2027</data_vencimento><titulo_valor>250</titulo_valor></update_fi_titulo>")
        .arg(usuario);
}

const QString kSemHabilitacao = QStringLiteral(
    "<update_fi_titulo><mensagem_rejeicao>Você não tem Habilitação para acessar este Recurso do Sistema!</mensagem_rejeicao></update_fi_titulo>");
const QString kOk = QStringLiteral("<update_fi_titulo><ok>S</ok></update_fi_titulo>");

TEST_P(TituloMenusTest, EachVariantNeedsItsOwnWindowsMenu)
{
    struct Caso {
        qint64 usuario;
        const char *menu;
        bool movimento; // the movement variant, else the register's inclusion
        bool aceito;
    };
    const Caso casos[] = {
        {9201, "Baixa_Manual_de_Titulos", true, true}, {9202, "Tesouraria_Movimentao", true, true},
        {9203, "FI_Titulo", true, false},              {9204, "Baixa_Manual_de_Titulos", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.menu);
        const QString credencial = user(c.usuario, QStringLiteral("u%1").arg(c.usuario), 1, {QString::fromLatin1(c.menu)});
        // The register's inclusion behaviour too: only the menu decides here.
        db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                    " VALUES (1, ?, 26, 'S')"),
                     {Value(c.usuario)});
        const QString pedido = c.movimento ? incluirNoMovimento(c.usuario) : incluirNoCadastro(c.usuario);
        EXPECT_EQ(command(credencial, QStringLiteral("SFI"), pedido), c.aceito ? kOk : kSemHabilitacao);
        db().execute(QStringLiteral("DELETE FROM FI_Movimento_Item WHERE ID_Movimento = 90010 AND ID_Movimento_Item > 2"));
        db().execute(QStringLiteral("DELETE FROM FI_Titulo WHERE FI_Numero_Titulo IN ('00000777', '00000778')"));
    }
    // The movement's title is in status 4 with its line, as the accepted inclusion wrote it.
    const QString credencial = user(9205, QStringLiteral("u9205"), 1, {QStringLiteral("Tesouraria_Movimentao")});
    ASSERT_EQ(command(credencial, QStringLiteral("SFI"), incluirNoMovimento(9205)), kOk);
    EXPECT_EQ(rows(QStringLiteral("SELECT T.ID_Status_Titulo, T.ID_Resp_Inclusao, I.ID_Tipo_Movimento_Item, CAST(I.Valor_Debito * 100 AS INTEGER)"
                                  " FROM FI_Titulo T JOIN FI_Movimento_Item_Titulo X ON X.ID_Titulo = T.ID_Titulo JOIN FI_Movimento_Item I"
                                  " ON I.ID_Movimento = X.ID_Movimento AND I.ID_Movimento_Item = X.ID_Movimento_Item"
                                  " WHERE T.FI_Numero_Titulo = '00000777'")),
              QStringList{QStringLiteral("4|9205|13|15050")});
}

INSTANTIATE_TEST_SUITE_P(Backends, TituloMenusTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace
