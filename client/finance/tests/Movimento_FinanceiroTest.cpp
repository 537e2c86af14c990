// The movement commands as the shared builders write them, and the reading of their replies.

#include "client/finance/Movimento_Financeiro.h"
#include "client/shell/XML_Comandos.h"

#include <gtest/gtest.h>

TEST(Movimento_Financeiro, Inserir_HeaderThenEachItemWithItsNestedRecord_MoneyInTheWorkstationsForm)
{
    QDomDocument c = Comando_Inserir_Movimento(7, 1, 4, 3);
    QDomElement principal = Adicionar_Item_Movimento(c, 4, 1, 2, false, vx::Decimal::fromString(u"1234.50"));
    Adicionar_Titulo_do_Item(c, principal, 10, "titulo_valor_pago", vx::Decimal::fromString(u"1234.50"));
    QDomElement verba = Adicionar_Item_Movimento(c, 17, 1, 4, true, vx::Decimal::fromString(u"300"));
    Adicionar_Solicitacao_Verba_do_Item(c, verba, 5, vx::Decimal::fromString(u"300"), {{1, vx::Decimal::fromString(u"300")}});
    QDomElement receita = Adicionar_Item_Movimento(c, 25, 1, 4, false, vx::Decimal::fromString(u"-0.5"));
    Adicionar_Detalhe_do_Item(c, receita, QStringLiteral(" Juros & taxas "), vx::Decimal(), vx::Decimal::fromString(u"0.5"), 12);
    EXPECT_EQ(Texto_Comando_XML(c),
              QStringLiteral("<inserir_movimento_financeiro><id_movimento>7</id_movimento><id_empresa>1</id_empresa>"
                             "<tipo_movimento>4</tipo_movimento><id_resp_inclusao>3</id_resp_inclusao>"
                             "<item><id_tipo_movimento_item>4</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta>"
                             "<id_conta>2</id_conta><valor_debito>1234,5</valor_debito>"
                             "<titulo><id_titulo>10</id_titulo><titulo_valor_pago>1234,5</titulo_valor_pago></titulo></item>"
                             "<item><id_tipo_movimento_item>17</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta>"
                             "<id_conta>4</id_conta><valor_credito>300</valor_credito><solicitacao_verba>"
                             "<id_solicitacao_verba>5</id_solicitacao_verba><sv_valor_pago>300</sv_valor_pago><sv_item>"
                             "<id_solicitacao_verba>5</id_solicitacao_verba><id_solicitacao_verba_item>1</id_solicitacao_verba_item>"
                             "<sv_item_valor_pago>300</sv_item_valor_pago></sv_item></solicitacao_verba></item>"
                             "<item><id_tipo_movimento_item>25</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta>"
                             "<id_conta>4</id_conta><valor_debito>-0,5</valor_debito><detalhe><historico>Juros &amp; taxas</historico>"
                             "<valor_do_credito>0</valor_do_credito><valor_do_debito>0,5</valor_do_debito>"
                             "<id_centro_custo>12</id_centro_custo></detalhe></item></inserir_movimento_financeiro>"));
}

TEST(Movimento_Financeiro, ExcluirFinalizarCancelar_AsSent)
{
    QDomDocument e = Comando_Excluir_Movimento(7);
    Adicionar_Item_Exclusao(e, 2, QStringLiteral("titulo"), QStringLiteral("id_titulo"), 10);
    EXPECT_EQ(Texto_Comando_XML(e), QStringLiteral("<excluir_movimento_financeiro><id_movimento>7</id_movimento><item>"
                                                   "<id_movimento_item>2</id_movimento_item><titulo><id_titulo>10</id_titulo></titulo>"
                                                   "</item></excluir_movimento_financeiro>"));
    EXPECT_EQ(Comando_Finalizar_Movimento(7, 1),
              QStringLiteral("<finalizar_movimento_financeiro><id_movimento>7</id_movimento><id_empresa>1</id_empresa></finalizar_movimento_financeiro>"));
    EXPECT_EQ(Comando_Cancelar_Movimento(7, 3, QStringLiteral("  <Erro> "))
                  .contains(QStringLiteral("<motivo_cancelamento>&lt;Erro&gt;</motivo_cancelamento>")),
              true);
}

TEST(Movimento_Financeiro, Replies_TheReturnMessage_ElseTheServersRefusal_AndTheNumbers)
{
    const struct {
        const char *resposta;
        const char *mensagem;
        int numero;
    } casos[] = {
        {"<finalizar_movimento_financeiro><mensagem_de_retorno> Não confere </mensagem_de_retorno></finalizar_movimento_financeiro>", "Não confere", 0},
        {"<finalizar_movimento_financeiro><mensagem_rejeicao>Sem acesso</mensagem_rejeicao></finalizar_movimento_financeiro>", "Sem acesso", 0},
        {"<cancelar_movimento_financeiro><id_movimento_cancelamento>12</id_movimento_cancelamento></cancelar_movimento_financeiro>", "", 12},
    };
    for (const auto &c : casos) {
        Resposta_Comando r;
        r.Texto = QString::fromUtf8(c.resposta);
        Carregar_XML(r.Xml, r.Texto);
        r.Recusa = Mensagem_Rejeicao(r.Xml);
        EXPECT_EQ(Mensagem_de_Retorno(r), QString::fromUtf8(c.mensagem)) << c.resposta;
        EXPECT_EQ(Numero_da_Resposta(r, "id_movimento_cancelamento"), c.numero) << c.resposta;
    }
}

TEST(Movimento_Financeiro, Totals_LaunchedLessReceived_TheSidesAgreeOnlyAtTheSameCents)
{
    Totais_Movimento t;
    t.Valor[0] = vx::Decimal::fromString(u"1000");   // kind 4
    t.Valor[5] = vx::Decimal::fromString(u"999.995"); // kind 23: shown 1.000,00
    EXPECT_EQ(Formatar_Total_Movimento(t.Diferenca()), QStringLiteral("0,01"));
    EXPECT_TRUE(t.Lados_Conferem()) << "both sides show 1.000,00";
    t.Valor[5] = vx::Decimal::fromString(u"999.99");
    EXPECT_FALSE(t.Lados_Conferem());
    EXPECT_EQ(Formatar_Total_Movimento(t.Recebido()), QStringLiteral("999,99"));
    EXPECT_FALSE(Totais_Movimento().Lados_Conferem()) << "nothing launched";
}
