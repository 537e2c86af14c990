// The movement commands as the shared builders write them, and the reading of their replies.

#include "client/finance/Movimento_Financeiro.h"
#include "client/shell/XML_Comandos.h"

#include <gtest/gtest.h>

TEST(Movimento_Financeiro, Inserir_HeaderThenEachItemWithItsNestedRecord_MoneyInTheWorkstationsForm)
{
    // The document is built in place: each item call returns the element it added, and the nested
    // record is hung on that element. The order of the calls is therefore the order of the items
    // in the text compared below.
    QDomDocument c = Comando_Inserir_Movimento(7, 1, 4, 3);
    QDomElement principal = Adicionar_Item_Movimento(c, 4, 1, 2, false, vx::Decimal::fromString(u"1234.50"));
    Adicionar_Titulo_do_Item(c, principal, 10, "titulo_valor_pago", vx::Decimal::fromString(u"1234.50"));
    // The flag picks the side of the line: true writes valor_credito, false valor_debito. The
    // request's number goes both in the record and in each sv_item under it.
    QDomElement verba = Adicionar_Item_Movimento(c, 17, 1, 4, true, vx::Decimal::fromString(u"300"));
    Adicionar_Solicitacao_Verba_do_Item(c, verba, 5, vx::Decimal::fromString(u"300"), {{1, vx::Decimal::fromString(u"300")}});
    // The sign is kept as given, so the line carries -0,5 while its detail carries 0,5. The
    // history text loses its outer spaces, and its ampersand is escaped.
    QDomElement receita = Adicionar_Item_Movimento(c, 25, 1, 4, false, vx::Decimal::fromString(u"-0.5"));
    Adicionar_Detalhe_do_Item(c, receita, QStringLiteral(" Juros & taxas "), false, vx::Decimal::fromString(u"0.5"), 12);
    // The whole text is compared, so element order counts as much as the values. Money has a
    // decimal comma, no thousands separator and no trailing zeros: 1234.50 is written 1234,5.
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
                             "<valor_do_debito>0,5</valor_do_debito>"
                             "<id_centro_custo>12</id_centro_custo></detalhe></item></inserir_movimento_financeiro>"));
}

TEST(Movimento_Financeiro, ExcluirFinalizarCancelar_AsSent)
{
    QDomDocument e = Comando_Excluir_Movimento(7);
    // The two names become the nested element and its key, so one builder can serve different
    // kinds of record; here they give a titulo holding id_titulo 10.
    Adicionar_Item_Exclusao(e, 2, QStringLiteral("titulo"), QStringLiteral("id_titulo"), 10);
    EXPECT_EQ(Texto_Comando_XML(e), QStringLiteral("<excluir_movimento_financeiro><id_movimento>7</id_movimento><item>"
                                                   "<id_movimento_item>2</id_movimento_item><titulo><id_titulo>10</id_titulo></titulo>"
                                                   "</item></excluir_movimento_financeiro>"));
    EXPECT_EQ(Comando_Finalizar_Movimento(7, 1),
              QStringLiteral("<finalizar_movimento_financeiro><id_movimento>7</id_movimento><id_empresa>1</id_empresa></finalizar_movimento_financeiro>"));
    // Only the reason is checked, not the rest of the command. It is trimmed before it is written,
    // and its angle brackets are escaped so that they cannot be read as markup.
    EXPECT_EQ(Comando_Cancelar_Movimento(7, 3, QStringLiteral("  <Erro> "))
                  .contains(QStringLiteral("<motivo_cancelamento>&lt;Erro&gt;</motivo_cancelamento>")),
              true);
}

TEST(Movimento_Financeiro, Replies_TheReturnMessage_ElseTheServersRefusal_AndTheNumbers)
{
    // The first reply shows the return message trimmed, the second falls back on the refusal, and
    // the third has neither and gives an empty text. A reply without the requested number element
    // reads as 0.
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
        // The reply is filled by hand, and the order matters: the refusal is read from the parsed
        // document, so the XML must be loaded first.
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
    // Index 0 counts on the launched side and index 5 on the received side. The raw difference is
    // 0.005, shown as 0,01, yet the sides agree because each is rounded to cents before they are
    // compared. Testing the difference for zero would give another answer.
    Totais_Movimento t;
    t.Valor[0] = vx::Decimal::fromString(u"1000");   // kind 4
    t.Valor[5] = vx::Decimal::fromString(u"999.995"); // kind 23: shown 1.000,00
    EXPECT_EQ(Formatar_Total_Movimento(t.Diferenca()), QStringLiteral("0,01"));
    EXPECT_TRUE(t.Lados_Conferem()) << "both sides show 1.000,00";
    t.Valor[5] = vx::Decimal::fromString(u"999.99");
    EXPECT_FALSE(t.Lados_Conferem());
    EXPECT_EQ(Formatar_Total_Movimento(t.Recebido()), QStringLiteral("999,99"));
    // Two zero sides are equal but do not count as agreeing, so an empty movement fails the check.
    EXPECT_FALSE(Totais_Movimento().Lados_Conferem()) << "nothing launched";
}

namespace {

vx::Decimal D(const char *texto)
{
    return vx::Decimal::fromString(QString::fromLatin1(texto));
}

// The items a title settled by (type, kind) writes, with principal, interest and fine.
QString Itens(int Tipo, int Kind, const char *Principal, const char *Juros, const char *Multa)
{
    // A full insert command is built because the items need a document to go into; the header
    // numbers 9 and 3 do not reach the result.
    QDomDocument c = Comando_Inserir_Movimento(9, 1, Tipo, 3);
    Adicionar_Itens_do_Titulo(c, Tipo, Kind, 1, 2, 41, {D(Principal), D(Juros), D(Multa)});
    const QString texto = Texto_Comando_XML(c);
    // With nothing to pay no item is written, and the cut below would have no start to find; the
    // empty result is what the all-zero case expects.
    if (!texto.contains(QLatin1String("<item>")))
        return {};
    // Cutting the header before the first item and the closing root tag after the last leaves just
    // the items, which can be compared with joined results of Item.
    return texto.mid(texto.indexOf(QLatin1String("<item>"))).remove(QLatin1String("</inserir_movimento_financeiro>"));
}

QString Item(int Kind, int Conta, const char *Lado, const char *Valor, const char *Parte, const char *Pago)
{
    // Company 1 and title 41 are fixed to match what Itens passes. The four texts go in a single
    // arg call, so they are replaced in one pass; %3 and %5 appear twice, as opening and closing
    // tags.
    return QStringLiteral("<item><id_tipo_movimento_item>%1</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta><id_conta>%2</id_conta>"
                          "<%3>%4</%3><titulo><id_titulo>41</id_titulo><%5>%6</%5></titulo></item>")
        .arg(Kind)
        .arg(Conta)
        .arg(QLatin1String(Lado), QLatin1String(Valor), QLatin1String(Parte), QLatin1String(Pago));
}

} // namespace

TEST(Movimento_Financeiro, TitleItems_OnePerPartAboveZero_OnTheKindsSideAndItsFixedAccounts)
{
    struct Caso {
        int tipo, kind;
        const char *principal, *juros, *multa;
        QString esperado;
    };
    // Principal goes to the account passed in, here 2. Interest goes to account 4 on a debit and 5
    // on a credit, the fine to 6 on a debit and 7 on a credit. Kinds 4 and 16 are debits; 15, 28
    // and 29 are credits. A part at zero writes no item, so 100, 0 and 2.50 give two items.
    const Caso casos[] = {
        {4, 4, "100", "0", "2.50",
         Item(4, 2, "valor_debito", "100", "titulo_valor_pago", "100") + Item(4, 6, "valor_debito", "2,5", "multa_valor_pago", "2,5")},
        {4, 15, "100", "0", "2.50",
         Item(15, 2, "valor_credito", "100", "titulo_valor_pago", "100") + Item(15, 7, "valor_credito", "2,5", "multa_valor_pago", "2,5")},
        {4, 16, "10", "1", "0", Item(16, 2, "valor_debito", "10", "titulo_valor_pago", "10") + Item(16, 4, "valor_debito", "1", "juros_valor_pago", "1")},
        {6, 28, "50", "3", "0",
         Item(28, 2, "valor_credito", "50", "titulo_valor_pago", "50") + Item(28, 5, "valor_credito", "3", "juros_valor_pago", "3")},
        {6, 4, "50", "0", "0", Item(4, 2, "valor_debito", "50", "titulo_valor_pago", "50")},
        // The reactivation negates what is paid inside "titulo", never the line.
        {4, 29, "100", "0", "0", Item(29, 2, "valor_credito", "100", "titulo_valor_pago", "-100")},
        {4, 4, "0", "0", "0", QString()},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Itens(c.tipo, c.kind, c.principal, c.juros, c.multa), c.esperado) << "type " << c.tipo << " kind " << c.kind;
}

TEST(Movimento_Financeiro, AlterarValores_ComparedAtCents_RefusedAboveTheBalance_OrInAReactivationBelowTheSettled)
{
    // The values stand in the order principal, interest, fine. Rounding to cents makes 100.004
    // equal to 100.00, while 100.005 becomes 100.01 and counts as a change.
    const Valores_Pagos_Titulo abertos{D("100"), D("5"), D("2")};
    EXPECT_FALSE(Valores_Pagos_Diferentes(abertos, {D("100.004"), D("5"), D("2")})) << "below half a cent";
    EXPECT_TRUE(Valores_Pagos_Diferentes(abertos, {D("100.005"), D("5"), D("2")}));
    EXPECT_TRUE(Valores_Pagos_Diferentes(abertos, {D("100"), D("5"), D("1.99")}));

    struct Caso {
        Valores_Pagos_Titulo abertos, novos;
        bool reativacao;
        const char *recusa;
    };
    // The parts are checked in order and the first one at fault gives the message: with 90, 6 and
    // 9 both interest and fine exceed 5 and 2, but interest is reported. In a reactivation the
    // amounts are negative, so the limit is a lower one: -120 is refused against -100, and -40
    // passes. An empty text means accepted.
    const Caso casos[] = {
        {abertos, {D("120"), D("5"), D("2")}, false, "O Valor Pago não pode ser maior do que o Saldo Atual do Título!"},
        {abertos, {D("100.004"), D("5"), D("2")}, false, ""},
        {abertos, {D("90"), D("6"), D("9")}, false, "O Valor de Juros Pago não pode ser maior do que o Saldo Atual de Juros do Título!"},
        {abertos, {D("90"), D("5"), D("2.01")}, false, "O Valor de Multa Pago não pode ser maior do que o Saldo Atual de Multa do Título!"},
        {abertos, {D("0"), D("0"), D("0")}, false, ""},
        {{D("-100"), D("0"), D("0")}, {D("-120"), D("0"), D("0")}, true,
         "O Valor Pago não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
        {{D("-100"), D("-3"), D("0")}, {D("-50"), D("-4"), D("0")}, true,
         "O Valor de Juros Pago não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
        {{D("-100"), D("0"), D("-1")}, {D("-50"), D("0"), D("-2")}, true,
         "O Valor de Multa Pago  não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
        {{D("-100"), D("0"), D("0")}, {D("-40"), D("0"), D("0")}, true, ""},
    };
    // Messages are compared character by character, so accents and spacing are part of what is
    // checked, including the two spaces in the reactivation's message for the fine.
    for (const Caso &c : casos)
        EXPECT_EQ(Recusa_Valores_Pagos(c.abertos, c.novos, c.reativacao), QString::fromUtf8(c.recusa));

    // All three parts are written even when one is zero, unlike the insertion of items, which
    // leaves zero parts out. The update thus carries an explicit 0 for the interest.
    EXPECT_EQ(Comando_Alterar_Valores_Titulo(7, 2, 41, {D("80.5"), D("0"), D("1")}),
              QStringLiteral("<update_fi_movimento_item_titulo><id_movimento>7</id_movimento><id_movimento_item>2</id_movimento_item>"
                             "<id_titulo>41</id_titulo><titulo_valor_pago>80,5</titulo_valor_pago><juros_valor_pago>0</juros_valor_pago>"
                             "<multa_valor_pago>1</multa_valor_pago></update_fi_movimento_item_titulo>"));
}
