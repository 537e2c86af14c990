// "Gerar PV": the confirmation and the checks in their order, the complementary dialog's
// defaults and its close box, the exact "criar_pedido_de_venda", the order window opened on the
// new order in its quotation mode, and a refused order.

#include "client/sales/UfrmInformacoes_Complementares_Geracao_PV.h"
#include "client/sales/UfrmVD_Cotacao.h"
#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Both quotations are complete, so a test has to empty a field before a check can stop it. They
// differ in what decides the outcome: 41 belongs to client 500, who may buy, and has distribution
// 1. Quotation 46 belongs to client 501, marked 'S' in Bloqueado_Venda, and has distribution 2.
const QString kPedidoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Bloqueado_Venda) VALUES (500, 1, 'ACME Ltda', 'N'), (501, 1, 'Bloqueada', 'S');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel, Ordem_de_Visualizacao)
  VALUES (1, 'Venda Normal', 'S', 1);
INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda, Disponivel) VALUES (1, 1, 'Industrialização', 'S'),
  (1, 2, 'Consumo', 'S');
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, Razao_Social_do_Cliente, Descricao_Material_Cotacao, ID_Representante,
  ID_Status_Cotacao_Venda, Espessura_CT, Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto, ID_Terceiro, ID_Condicao_Pagamento,
  ID_Tipo_Distribuicao, ID_Embalagem, ID_Resp_Emissao_CT) VALUES
  (41, 1, 'ACME', 'Chapa', 7, 1, 2, 1200, 1, 10, 500, 4, 1, 2, 1),
  (46, 1, 'Bloqueada', 'Chapa', 7, 1, 2, 1200, 1, 10, 501, 4, 2, 2, 1);
)");

class CotacaoPedido : public RegistroTeste {
protected:
    // The representative set here must match ID_Representante 7 of both quotations, and both
    // settings have to be in place before a test opens the window.
    CotacaoPedido() : RegistroTeste(kPedidoFixture)
    {
        session.server.grant({"VD_Cotacao"});
        session.main().ID_Representante_Atual = 7;
    }
    // A test may put a substitute under this window name. Registering the real class again keeps
    // that substitute from reaching tests that run later in the same process.
    ~CotacaoPedido() override { vx::registerWindow<TfrmVD_Pedido_Venda>(QStringLiteral("TfrmVD_Pedido_Venda")); }

    // Opens the window and moves its cursor to the wanted quotation, which the button then acts
    // on. The records are cleared last, so what opening the window sent doesn't count in the test.
    // The caller owns the window.
    std::unique_ptr<TfrmVD_Cotacao> abrirEm(int cotacao)
    {
        auto w = std::make_unique<TfrmVD_Cotacao>(&session.main());
        showWindow(w.get());
        if (!w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(cotacao)))
            fail(QStringLiteral("quotation %1 not listed").arg(cotacao));
        session.server.clearRecords();
        return w;
    }

    // Picks the order commands out of everything sent since the last clear, in sending order. The
    // match is on the opening tag, so queries and other commands are skipped.
    QStringList pedidos()
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1String("<criar_pedido_de_venda>")))
                r << c;
        return r;
    }

    Modals modals;
};

} // namespace

TEST_F(CotacaoPedido, ChecagensNaOrdem_NadaEnviado)
{
    // The row is emptied before the window opens, so the window loads it with all four fields
    // NULL.
    session.server.exec(QStringLiteral("UPDATE VD_Cotacao SET ID_Terceiro = NULL, ID_Condicao_Pagamento = NULL, ID_Tipo_Distribuicao = NULL, "
                                       "ID_Embalagem = NULL WHERE ID_Cotacao_Venda = 41"));
    auto w = abrirEm(41);
    // Answering No has to end the action before the checks: all four fields are empty here, yet no
    // further message is expected.
    messages.expect(Confirmation, "Confirma Geração do Pedido de Venda?", Answer::No);
    click(w->btnGerar_Pedido_Venda);
    messages.verify();
    // The order of the pairs is the order of the checks. Each pass fills only the field just
    // reported, so the next message must name the next empty one. On the second pass, for example,
    // the client is 500 while three fields are still NULL, and only the payment condition may be
    // reported.
    const std::pair<const char *, const char *> passos[] = {{"ID_Terceiro = 500", "Informe o Cliente!"},
                                                            {"ID_Condicao_Pagamento = 4", "Informe a Condição de Pagamento!"},
                                                            {"ID_Tipo_Distribuicao = 1", "Informe o Tipo de Distribuição!"},
                                                            {"ID_Embalagem = 2", "Informe o Tipo de Embalagem!"}};
    for (const auto &[preencher, mensagem] : passos) {
        messages.expect(Confirmation, "Confirma Geração do Pedido de Venda?", Answer::Yes);
        messages.expect(Information, QString::fromUtf8(mensagem));
        click(w->btnGerar_Pedido_Venda);
        messages.verify();
        session.server.exec(QStringLiteral("UPDATE VD_Cotacao SET %1 WHERE ID_Cotacao_Venda = 41").arg(QString::fromLatin1(preencher)));
        // The update went straight to the database, so the window has to read its quotations again
        // before the next click. After the last pass all four fields are filled, and the next
        // click gets as far as the dialog.
        w->Abrir_Cotacoes(false);
    }
    EXPECT_TRUE(pedidos().isEmpty());

    // Closed by its close box the dialog makes no order.
    messages.expect(Confirmation, "Confirma Geração do Pedido de Venda?", Answer::Yes);
    modals.expect("TfrmInformacoes_Complementares_Geracao_PV", [](QWidget &j) { reject(j); });
    click(w->btnGerar_Pedido_Venda);
    modals.verify();
    messages.verify();
    EXPECT_TRUE(pedidos().isEmpty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Pedido"), "0");
}

TEST_F(CotacaoPedido, OkComPadroes_DozeElementos_JanelaDoPedidoNoModoCotacao)
{
    // Has to exist before the click that opens the order window, because it takes that window's
    // place under its registered name.
    JanelaSubstituta pedido(QStringLiteral("TfrmVD_Pedido_Venda"));
    auto w = abrirEm(41);
    messages.expect(Confirmation, "Confirma Geração do Pedido de Venda?", Answer::Yes);
    // The handler runs while the dialog is open, so it reads the defaults before touching
    // anything. They come from the fixture: the only order type, the name of client 500 and the
    // first of the two destinations.
    modals.expect<TfrmInformacoes_Complementares_Geracao_PV>("TfrmInformacoes_Complementares_Geracao_PV",
                                                             [](TfrmInformacoes_Complementares_Geracao_PV &j) {
                                                                 EXPECT_EQ(j.edtTipo_Pedido->text(), "Venda Normal");
                                                                 EXPECT_EQ(j.edtCliente_Entrega->text(), "ACME Ltda");
                                                                 EXPECT_EQ(j.dblkpID_Destino_Venda->currentText(), "Industrialização");
                                                                 click(j.btnEmpresa_Fat_Transferencia); // without behaviour 80: nothing
                                                                 click(j.btnGerar_Pedido_Venda);
                                                             });
    // Declared outside the handler so that the values read from the order window can still be
    // checked after it closes.
    QVariantMap recebido;
    modals.expect("TfrmVD_Pedido_Venda", [&](QWidget &j) {
        for (const char *p : {"Criacao_de_PV_por_Cotacao", "ID_Pedido_Venda_Inicial", "ID_Cotacao_Venda_a_Vincular"})
            recebido[QString::fromLatin1(p)] = j.property(p);
        accept(j);
    });
    click(w->btnGerar_Pedido_Venda);
    modals.verify();
    messages.verify();
    // The whole text is compared, so the order of the elements counts, and the one-item list also
    // proves that a single command was sent. The delivery client is the quotation's own client,
    // 500. Distribution 1 gives freight responsible 2, an empty customer order number goes as an
    // empty element, and no transfer company goes as 0.
    EXPECT_EQ(pedidos(), QStringList{"<criar_pedido_de_venda><id_empresa>1</id_empresa><id_tipo_pedido_venda>1</id_tipo_pedido_venda>"
                                     "<id_terceiro>500</id_terceiro><id_terceiro_entrega>500</id_terceiro_entrega><id_representante>7"
                                     "</id_representante><id_destino_venda>1</id_destino_venda><id_responsavel_emissao_pv>1"
                                     "</id_responsavel_emissao_pv><id_condicao_pagamento>4</id_condicao_pagamento><id_responsavel_frete>2"
                                     "</id_responsavel_frete><id_tipo_distribuicao>1</id_tipo_distribuicao><pedido_compra_cliente/>"
                                     "<id_empresa_fat_transferencia>0</id_empresa_fat_transferencia></criar_pedido_de_venda>"});
    // The server assigns the number, so it is read back rather than assumed, then compared with
    // what the order window received.
    const QString novo = servidor("SELECT MAX(ID_Pedido_Venda) FROM VD_Pedido");
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Venda || '|' || ID_Terceiro || '|' || ID_Responsavel_Frete FROM VD_Pedido"), "1|500|2");
    EXPECT_EQ(recebido.value("Criacao_de_PV_por_Cotacao").toBool(), true);
    EXPECT_EQ(recebido.value("ID_Pedido_Venda_Inicial").toString(), novo);
    EXPECT_EQ(recebido.value("ID_Cotacao_Venda_a_Vincular").toInt(), 41);
}

TEST_F(CotacaoPedido, ClienteBloqueadoRecusado_Mostrado_NenhumaJanela_DistribuicaoFreteResponsavel1)
{
    auto w = abrirEm(46);
    messages.expect(Confirmation, "Confirma Geração do Pedido de Venda?", Answer::Yes);
    // Quotation 46 passes all the window's own checks, so the dialog opens and the command is
    // sent. The refusal comes only afterwards, and no order window is expected.
    modals.expect("TfrmInformacoes_Complementares_Geracao_PV", [](QWidget &j) { click(&j, "btnGerar_Pedido_Venda"); });
    messages.expect(Information, "Cliente bloqueado para vendas!");
    click(w->btnGerar_Pedido_Venda);
    modals.verify();
    messages.verify();
    // Stops the test here if nothing was sent, since the next line reads the first item.
    ASSERT_EQ(pedidos().size(), 1);
    // Distribution 2 gives freight responsible 1, where distribution 1 gave 2 in the test above.
    EXPECT_TRUE(pedidos()[0].contains("<id_responsavel_frete>1</id_responsavel_frete><id_tipo_distribuicao>2</id_tipo_distribuicao>"));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Pedido"), "0");
}
