// A day of the sales area on the demo database, through its windows as their users work them:
// a new sales order with one item is finalised and approved, a lot reserved for its delivery,
// separated, loaded on a truck, its invoice requested, made and authorised by the stand-in NF-e
// service, and its DANFE printed. Nothing is written behind the windows' backs; the server's
// rows are read to check what each step left.

#include "client/dispatch/UfrmPR_Ordem_Separacao.h"
#include "client/gate/UfrmPT_Entrada_Saida.h"
#include "client/invoicing/UfrmFA_Carregamento.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/Dia_de_Trabalho.h"

#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "server/commands/NFe_Servico.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace vx::test;

namespace {

class Dia_de_Trabalho_Vendas : public Dia_de_Trabalho {
protected:
    // Ten in the morning.
    Dia_de_Trabalho_Vendas() : Dia_de_Trabalho(QTime(10, 0)) {}

    QString status(qint64 pedido)
    {
        return servidor(QStringLiteral("SELECT ID_Status_Pedido_Venda FROM VD_Pedido WHERE ID_Pedido_Venda = %1").arg(pedido));
    }

    // The new order of Forjaria Alfa, its header typed and picked in the order window.
    qint64 Incluir_Pedido(TfrmVD_Pedido_Venda &pedido);
    // Its one item: four tonnes of cold-rolled sheet, delivered a month from today.
    void Incluir_Item(TfrmVD_Pedido_Venda &pedido);
    // The order window of the user now logged in, on the order its filter finds.
    void Abrir_Pedido(TfrmVD_Pedido_Venda &janela, qint64 numero);
    // The item window of the order's first item, driven by acao.
    void Abrir_Item(TfrmVD_Pedido_Venda &pedido, std::function<void(TfrmVD_Pedido_Venda_Item &)> acao);
    // An approval in the order window of the user now logged in, the order picked in its
    // pending list; the window opened before the question (the costs, the credit) is read
    // and closed.
    void Aprovar(qint64 numero, const char *botao, const char *janela, const QString &pergunta);
    void Reservar_Lote(qint64 numero, const QString &lote);
    // The separation order of the sales order: its item on the reserved lot, finalised,
    // separated (net and gross typed) and concluded, which makes the expedition order.
    qint64 Separar(qint64 numero);
    // The truck at the gate: its plate, the driver and its arrival and entry now, to load.
    qint64 Registrar_Entrada_Caminhao(const QString &placa);
    // The loading of the expedition order on that truck, finalised and concluded.
    qint64 Carregar(qint64 entrada, const QString &expedicao);
    // The invoice the invoicing window generates from the concluded loading (the series' next
    // number); its number.
    QString Faturar(qint64 numero);
    // The invoice finalised in the invoicing window (its instalment confirmed), authorised by
    // the stand-in NF-e service, and its DANFE printed from the window's print menu; the
    // DANFE's pages.
    vx::report::PageModel Emitir(const QString &nota);
    // The order's notes for the invoicing, which the invoicing reads and confirms.
    void Ler_Observacoes_PV()
    {
        modals.expect("frmObservacoes_PV_para_Faturamento", [](QWidget &j) {
            activate(&j);
            EXPECT_TRUE(find<QPlainTextEdit>(&j, "mmObservacoes_PV")->toPlainText().contains(QStringLiteral("Entregar no portao 2")));
            click(&j, "btnOk");
        });
    }

    const QDate entrega = QDate::currentDate().addDays(30);
};

qint64 Dia_de_Trabalho_Vendas::Incluir_Pedido(TfrmVD_Pedido_Venda &pedido)
{
    click(&pedido, "btnIncluir");
    modals.expect("frmProcura_Generica", [](QWidget &j) { chooseText(find<QAbstractItemView>(&j, "TreeCond_Pagto"), "Venda Normal"); });
    click(&pedido, "btnTipo_Pedido");
    modals.expect("TfrmProcura_Representante",
                  [](QWidget &j) { chooseText(find<QAbstractItemView>(&j, "lbRepresentantes"), "Carlos Menezes"); });
    click(&pedido, "btn_Procurar_Representante");
    chooseInCombo(pedido.dblkpID_Destino_Venda, QStringLiteral("Industrialização"));
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        typeText(&j, "edtNome_Fantasia", QStringLiteral("Forjaria Alfa"));
        click(&j, "btnFiltrar");
        chooseText(find<QAbstractItemView>(&j, "DBGTerceiros"), QStringLiteral("Forjaria Alfa"));
    });
    // The customer is taken once its CNPJ is typed again.
    modals.expect("frmConfirmacao_CNPJ_CPF_Terceiro", [](QWidget &c) {
        typeText(&c, "edtCNPJ_CPF", QStringLiteral("45678912000155"));
        click(&c, "btnConfirmar");
    });
    click(&pedido, "btnProcurar_Cliente");
    EXPECT_EQ(pedido.Campo_Pedido("ID_Terceiro"), 1);
    EXPECT_EQ(pedido.Campo_Pedido("ID_Terceiro_Entrega"), 1);
    modals.expect("TfrmProcura_Condicao_Pagamento",
                  [](QWidget &j) { chooseText(find<QAbstractItemView>(&j, "TreeCond_Pagto"), QStringLiteral("30 DIAS")); });
    click(&pedido, "btn_Procura_Condicao_Pagamento");
    chooseInCombo(pedido.dblkpID_Tipo_Distribuicao, QStringLiteral("Entrega Direta"));
    typeText(&pedido, "dbedPedido_Compra_Cliente", QStringLiteral("OC-4471"));
    typeText(&pedido, "dbedObservacoes_PV", QStringLiteral("Entregar no portao 2"));
    click(&pedido, "btnconfirmar");
    modals.verify();
    messages.verify();
    EXPECT_FALSE(pedido.Editando());
    return pedido.Campo_Pedido("ID_Pedido_Venda");
}

void Dia_de_Trabalho_Vendas::Incluir_Item(TfrmVD_Pedido_Venda &pedido)
{
    modals.expect<TfrmVD_Pedido_Venda_Item>("TfrmVD_Pedido_Venda_Item", [&](TfrmVD_Pedido_Venda_Item &item) {
        // The window the user works in is the active one (the product search reads its focus).
        activate(&item);
        click(&item, "btnIncluir");
        modals.expect("frmCE_Procura_Produto", [&](QWidget &j) {
            chooseInCombo(find<QComboBox>(&j, "dblkpGrupo_Produto"), QStringLiteral("Laminados a Frio"));
            chooseInCombo(find<QComboBox>(&j, "dblkpTipo_Produto"), QStringLiteral("Chapa Laminada a Frio"));
            modals.expect("frmArvore_de_Qualidades",
                          [](QWidget &q) { chooseText(find<QAbstractItemView>(&q, "TreeQualidades"), QStringLiteral("SAE 1008")); });
            click(&j, "btnBuscar_Qualidade");
            typeText(&j, "edtEspessura_Inicial", QStringLiteral("1,50"));
            typeText(&j, "edtEspessura_Final", QStringLiteral("1,50"));
            click(&j, "btnFiltrar");
            chooseText(find<QAbstractItemView>(&j, "gridSelecao_Produtos"), QStringLiteral("CHAPA SAE 1008 1,50 X 1200,00 X 3000,00"));
        });
        click(&item, "btnProduto");
        modals.verify();
        typeText(&item, "dbcalcQtde_Total_Pedida_Item_PV", QStringLiteral("4"));
        typeText(&item, "dbcalcValor_Unitario_Item_PV", QStringLiteral("6500"));
        showPage(item.pcPadrao, item.tbsFormulario);
        modals.expect("frmProcura_Generica",
                      [](QWidget &j) { chooseText(find<QAbstractItemView>(&j, "TreeCond_Pagto"), QStringLiteral("Palete para chapas")); });
        click(&item, "btnEmbalagem");
        modals.verify();
        typeText(&item, "dbcalcPeso_Maximo_Palete_PV", QStringLiteral("2"));
        messages.expect(Confirmation, QStringLiteral("Confirma a Descrição do Material Vendido?\rCHAPA 01,50 x 1200 x 3000 SAE 1008  "),
                        Answer::Yes);
        click(&item, "btnconfirmar");
        messages.verify();
        ASSERT_FALSE(item.Editando());
        // One delivery of the whole quantity.
        showPage(item.pcPadrao, item.tbsItemPedido);
        click(&item, "btnAlterar_Entrega");
        pressKey(item.dbgrEntregas, Qt::Key_Insert);
        typeInCell(item.dbgrEntregas, QStringLiteral("Data_Entrega_Item_PV"), entrega.toString(QStringLiteral("dd/MM/yyyy")));
        typeInCell(item.dbgrEntregas, QStringLiteral("Quantidade_Pedida_Item_PV"), QStringLiteral("4"));
        click(&item, "btnConfirmar_Entrega");
        messages.verify();
        EXPECT_FALSE(item.Editando_Datas_Entrega());
    });
    doubleClick(pedido.dbgr_VD_Pedido_Item, QModelIndex());
    modals.verify();
}

void Dia_de_Trabalho_Vendas::Abrir_Pedido(TfrmVD_Pedido_Venda &janela, qint64 numero)
{
    showWindow(&janela);
    modals.expect("frmProcura_Pedido_Venda", [&](QWidget &filtro) {
        activate(&filtro);
        typeText(&filtro, "rxcalcID_Pedido_Venda", QString::number(numero));
        click(&filtro, "btnFiltrar");
    });
    click(&janela, "btnFiltrar");
    modals.verify();
    ASSERT_EQ(janela.Campo_Pedido("ID_Pedido_Venda"), numero);
}

void Dia_de_Trabalho_Vendas::Abrir_Item(TfrmVD_Pedido_Venda &pedido, std::function<void(TfrmVD_Pedido_Venda_Item &)> acao)
{
    modals.expect<TfrmVD_Pedido_Venda_Item>("TfrmVD_Pedido_Venda_Item", [&](TfrmVD_Pedido_Venda_Item &item) {
        activate(&item);
        acao(item);
    });
    doubleClick(pedido.dbgr_VD_Pedido_Item, selectTextInAnyColumn(pedido.dbgr_VD_Pedido_Item, QStringLiteral("1")));
    modals.verify();
}

void Dia_de_Trabalho_Vendas::Aprovar(qint64 numero, const char *botao, const char *janela, const QString &pergunta)
{
    TfrmVD_Pedido_Venda aprovacao(&session.main());
    showWindow(&aprovacao);
    Escolher(aprovacao, numero);
    modals.expect(QString::fromLatin1(janela), [](QWidget &j) {
        if (auto *valor = j.findChild<QLabel *>(QStringLiteral("lblValor_a_ser_Faturado"))) {
            EXPECT_EQ(valor->text(), QStringLiteral("Valor à ser Faturado: R$ 27.300,00"));
        }
    });
    messages.expect(Confirmation, pergunta + QStringLiteral("\rConfirma a Operação?"), Answer::Yes);
    click(&aprovacao, QString::fromLatin1(botao));
    messages.verify();
    modals.verify();
}

void Dia_de_Trabalho_Vendas::Reservar_Lote(qint64 numero, const QString &lote)
{
    TfrmVD_Pedido_Venda pedido(&session.main());
    Abrir_Pedido(pedido, numero);
    Abrir_Item(pedido, [&](TfrmVD_Pedido_Venda_Item &item) {
        modals.expect("frmVD_Pedido_Venda_Item_Reserva_Grid", [&](QWidget &grade) {
            modals.expect("frmVD_Pedido_Venda_Item_Reserva", [&](QWidget &reserva) {
                activate(&reserva);
                click(&reserva, "btnIncluir");
                Escolher_Lote_no_Saldo(lote);
                click(&reserva, "btnProcura_Lote");
                EXPECT_EQ(find<QLineEdit>(&reserva, "edtQuantidade")->text(), QStringLiteral("4,000"));
                click(&reserva, "btnconfirmar");
                messages.verify();
            });
            doubleClick(find<QAbstractItemView>(&grade, "dbgrPedido_Item_Reserva"), QModelIndex());
        });
        click(&item, "btnReservar");
        messages.verify();
    });
}

qint64 Dia_de_Trabalho_Vendas::Separar(qint64 numero)
{
    TfrmPR_Ordem_Separacao os(&session.main());
    showWindow(&os);
    click(&os, "btnIncluir");
    modals.expect("frmProcura_Pedido_Venda", [&](QWidget &procura) {
        activate(&procura);
        typeText(&procura, "rxcalcID_Pedido_Venda", QString::number(numero));
        click(&procura, "btnFiltrar");
        chooseText(find<QAbstractItemView>(&procura, "TreePedidos"), QString::number(numero), true);
    });
    click(&os, "btnProcura_Pedido_Venda");
    modals.verify();
    click(&os, "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(os.Editando());
    const qint64 ordem = os.Ds_padrao.dataSet()->fieldByName(QStringLiteral("ID_Ordem_Separacao"))->asInteger();
    // The item: the delivery, then the lot its reservation returns.
    modals.expect("frmPR_Ordem_Separacao_Item", [&](QWidget &item) {
        activate(&item);
        modals.expect("frmProcura_Item_PV_Ordem_Separacao", [&](QWidget &entregas) {
            chooseText(find<QAbstractItemView>(&entregas, "TreePedidos_OS"), entrega.toString(QStringLiteral("dd/MM/yyyy")), true);
        });
        modals.expect("frmVD_Pedido_Venda_Item_Reserva_Grid", [&](QWidget &reservas) {
            activate(&reservas);
            selectTextInAnyColumn(find<QAbstractItemView>(&reservas, "dbgrPedido_Item_Reserva"), QStringLiteral("13701"), true);
            click(&reservas, "btnRetornar_Lote");
        });
        click(&item, "btnIncluir");
        modals.verify();
        click(&item, "btnconfirmar");
        messages.verify();
    });
    doubleClick(os.grdPR_Ordem_Separacao_Item, QModelIndex());
    modals.verify();
    // The part of the lot becomes a child lot, waiting in the expedition's warehouse.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Serie_Lote || ID_Lote || ' ' || Quantidade_Solicitada || ' ' || ID_Almoxarifado_Filho"
                                      " FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = %1")
                           .arg(ordem)),
              QStringLiteral("A13701 4 6"));

    messages.expect(Confirmation, QStringLiteral("Esta Ordem de Separação será Finalizada.\rConfirma a Operação?"), Answer::Yes);
    click(&os, "btnFinalizar");
    messages.verify();
    // The warehouse weighs what it took: 4,010 t net, 4,060 t with the pallet.
    modals.expect("frmPR_Ordem_Separacao_Item", [&](QWidget &item) {
        activate(&item);
        click(&item, "btnSeparar");
        typeText(&item, "dbcalcQuantidade_Separada", QStringLiteral("4,01"));
        leave(find<QWidget>(&item, "dbcalcQuantidade_Separada"));
        replaceText(&item, "dbcalcQuantidade_Bruta_Separada", QStringLiteral("4,06"));
        click(&item, "btnconfirmar");
        messages.verify();
    });
    doubleClick(os.grdPR_Ordem_Separacao_Item, selectTextInAnyColumn(os.grdPR_Ordem_Separacao_Item, QStringLiteral("1")));
    modals.verify();
    messages.expect(Confirmation, QStringLiteral("Esta Ordem de Separação será Concluída.\rConfirma a Operação?"), Answer::Yes)
        // The lot's label is printed later, at the label printer.
        .expect(Confirmation, QStringLiteral("Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?"),
                Answer::No);
    click(&os, "btnConcluir");
    messages.verify();
    modals.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = %1").arg(ordem)),
              QStringLiteral("3"));
    return ordem;
}

qint64 Dia_de_Trabalho_Vendas::Registrar_Entrada_Caminhao(const QString &placa)
{
    TfrmPT_Entrada_Saida portaria(&session.main());
    showWindow(&portaria);
    click(&portaria, "btnIncluir");
    typeText(&portaria, "edtPlaca", placa);
    leave(find<QWidget>(&portaria, "edtPlaca"));
    typeText(&portaria, "dbedtNome_Motorista", QStringLiteral("Jose Almeida"));
    typeText(&portaria, "dbedtDocumento_Motorista", QStringLiteral("12345678"));
    click(&portaria, "btnData_Chegada");
    click(&portaria, "btnData_Entrada");
    chooseInCombo(find<QComboBox>(&portaria, "dblkpTipo_Processo"), QStringLiteral("Processo de Carregamento"));
    chooseInCombo(find<QComboBox>(&portaria, "dbcbPossui_Ordem_Coleta"), QStringLiteral("Não"));
    click(&portaria, "btnconfirmar");
    messages.verify();
    modals.verify();
    EXPECT_FALSE(portaria.Editando());
    // The gatekeeper lets it in.
    click(&portaria, "btnFinalizar");
    messages.verify();
    modals.verify();
    return portaria.Ds_padrao.dataSet()->fieldByName(QStringLiteral("ID_PT_Entrada_Saida"))->asInteger();
}

qint64 Dia_de_Trabalho_Vendas::Carregar(qint64 entrada, const QString &expedicao)
{
    TfrmFA_Carregamento carregamento(&session.main());
    showWindow(&carregamento);
    click(&carregamento, "btnIncluir");
    modals.expect("frmProcura_PT_Entrada_Saida", [&](QWidget &j) {
        activate(&j);
        chooseText(find<QAbstractItemView>(&j, "dbgPT_Entrada_Saida"), QString::number(entrada));
    });
    click(&carregamento, "btnProcura_PT_Entrada_Saida");
    modals.verify();
    chooseInCombo(carregamento.dblkpTipo_Distribuicao, QStringLiteral("Entrega Direta"));
    chooseInCombo(carregamento.dbcbCalculo_por_Capac_Tot_de_Carga, QStringLiteral("Não"));
    click(&carregamento, "btnconfirmar");
    messages.verify();
    modals.verify();
    EXPECT_FALSE(carregamento.Editando());
    const qint64 numero = carregamento.Ds_padrao.dataSet()->fieldByName(QStringLiteral("ID_Carregamento"))->asInteger();
    // Its item: the expedition order the separation made, picked among the ready ones.
    modals.expect("frmFA_Carregamento_Item", [&](QWidget &item) {
        activate(&item);
        click(&item, "btnIncluir");
        // The ready list asks for its search as it opens.
        modals.expect("frmPR_Ordem_Expedicao_Pendente_Materiais_Prontos", [&](QWidget &prontos) {
            activate(&prontos);
            chooseText(find<QAbstractItemView>(&prontos, "grdPR_Expedicao"), expedicao);
        });
        modals.expect("frmProcura_PR_Ordem_Expedicao", [&](QWidget &filtro) {
            activate(&filtro);
            replaceText(&filtro, "edtID_Expedicao", expedicao);
            click(&filtro, "btnFiltrar");
        });
        // The loader reads the customer's delivery sheet (unloading, time window) and closes it.
        modals.expect("frmVD_Ficha_Tecnica_Cliente", [](QWidget &ficha) {
            EXPECT_EQ(find<QLineEdit>(&ficha, "edtNome_Fantasia")->text(), QStringLiteral("Forjaria Alfa"));
        });
        click(&item, "btnProcura_PR_Expedicao");
        modals.verify();
        click(&item, "btnconfirmar");
        messages.verify();
    });
    doubleClick(carregamento.grdFA_Carregamento_Item, QModelIndex());
    modals.verify();
    messages.expect(Confirmation, QStringLiteral("Esse Carregamento será Finalizado. Deseja prosseguir?"), Answer::Yes);
    click(&carregamento, "btnFinalizar");
    messages.verify();
    // The demo loads with handhelds; without one the dispatch releases the loading for its
    // conclusion by the window.
    messages.expect(Confirmation, QStringLiteral("Deseja permitir a Liberação do Carregamento para conclusão sem conferência eletrônica /"
                                                 " Faturamento Antecipado?"),
                    Answer::Yes)
        .expect(Confirmation, QStringLiteral("Esse Carregamento será concluído. Deseja prosseguir?"), Answer::Yes);
    click(&carregamento, "btn_Grupo_Faturamento_Antecipado");
    click(&carregamento, "btnConclusao");
    messages.verify();
    modals.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = %1").arg(numero)),
              QStringLiteral("3"));
    return numero;
}

QString Dia_de_Trabalho_Vendas::Faturar(qint64 numero)
{
    TfrmFA_Nota_Fiscal notas(&session.main());
    showWindow(&notas);
    const QString item = QStringLiteral("PV %1/01").arg(numero, 6, 10, QLatin1Char('0'));
    modals.expect("frmProcura_Item_PV_Nota_Fiscal", [&](QWidget &pendentes) {
        activate(&pendentes);
        chooseText(find<QAbstractItemView>(&pendentes, "TreePedidos_NF"), item, true);
    });
    // A blank number takes the series' next one.
    const QString proxima = servidor(QStringLiteral("SELECT Max(ID_Nota_Fiscal) + 1 FROM FA_Nota_Fiscal WHERE ID_Serie ="
                                                    " (SELECT Max(ID_Serie) FROM PG_Serie WHERE ID_Empresa = 1)"));
    messages.expectInput(QStringLiteral("Forneça o número se necessário:"), QString())
        .expect(Information, QStringLiteral("Foram geradas as Notas Fiscais: ") + proxima);
    // Then the customer's delivery sheet and address, and the order's notes for the invoicing,
    // which the invoicing reads and confirms.
    modals.expect("frmVD_Ficha_Tecnica_Cliente", [](QWidget &) {});
    modals.expect("frmPG_Terceiro_Entrega", [](QWidget &) {});
    Ler_Observacoes_PV();
    click(&notas, "btnCarregamentos_Pendentes");
    messages.verify();
    modals.verify();
    return servidor(QStringLiteral("SELECT Max(ID_Nota_Fiscal) FROM FA_Nota_Fiscal_Item WHERE ID_Pedido_Venda = %1").arg(numero));
}

vx::report::PageModel Dia_de_Trabalho_Vendas::Emitir(const QString &nota)
{
    TfrmFA_Nota_Fiscal notas(&session.main());
    showWindow(&notas);
    showPage(notas.pcPadrao, notas.tbsTabela);
    selectTextInAnyColumn(notas.DBGPadrao, nota.rightJustified(6, QLatin1Char('0')));
    showPage(notas.pcPadrao, notas.tbsFormulario);
    messages.expect(Confirmation, QStringLiteral("Esta Nota Fiscal será Finalizada.\rConfirma a Operação?"), Answer::Yes);
    Ler_Observacoes_PV();
    // The one instalment of "30 DIAS", a month from today, the whole invoice.
    modals.expect("frmCadastro_de_Vencimentos", [](QWidget &vencimentos) {
        activate(&vencimentos);
        click(&vencimentos, "btnOk");
    });
    click(&notas, "btnFinalizar");
    messages.verify();
    modals.verify();
    const auto status = [&] {
        return servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = %1").arg(nota));
    };
    EXPECT_EQ(status(), QStringLiteral("6")) << "awaiting the authority";
    // The stand-in tax authority answers the invoices awaiting it.
    vx::server::Processar_NFe(session.server.core(), vx::now());
    EXPECT_EQ(status(), QStringLiteral("2"));

    vx::report::PageModel danfe;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        danfe = p.model();
        reject(p);
    });
    // The quality certificate of the lot is still to be issued by the quality department.
    messages.expect(Information, QStringLiteral("Não há certificados a serem impressos, por favor verificar !!!"));
    notas.findChild<QAction *>(QStringLiteral("mniImprimir_DANFE"))->trigger();
    messages.verify();
    modals.verify();
    EXPECT_EQ(status(), QStringLiteral("3")) << "printed";
    return danfe;
}

} // namespace

TEST_F(Dia_de_Trabalho_Vendas, DoPedidoAoDANFE)
{
    TfrmVD_Pedido_Venda pedido(&session.main());
    showWindow(&pedido);
    const qint64 numero = Incluir_Pedido(pedido);
    ASSERT_GT(numero, 0);
    Incluir_Item(pedido);

    // Finalised by its issuer.
    messages.expect(Confirmation, QStringLiteral("Este Pedido será Finalizado.\rConfirma a Operação?"), Answer::Yes);
    click(&pedido, "btnFinalizar");
    messages.verify();
    EXPECT_EQ(status(numero), QStringLiteral("2"));

    // Approved by Gabriela Gerente (management), the demo user (credit) and Fábio Diretor (board).
    session.logInAs(QStringLiteral("gabriela.gerente"));
    Aprovar(numero, "btnAprovGerencia", "TfrmCU_VD_Pedido", QStringLiteral("O Pedido será Aprovado pela Gerência."));
    EXPECT_EQ(status(numero), QStringLiteral("3"));
    session.logInAs(QStringLiteral("demo"));
    Aprovar(numero, "btnAprovCredito", "frmVD_Pedido_Venda_Aprovacao_Credito", QStringLiteral("O Pedido será Aprovado pelo Crédito."));
    EXPECT_EQ(status(numero), QStringLiteral("4"));
    session.logInAs(QStringLiteral("fabio.diretor"));
    Aprovar(numero, "btnAprovDiretoria", "TfrmCU_VD_Pedido", QStringLiteral("O Pedido será Aprovado pela Diretoria."));
    EXPECT_EQ(status(numero), QStringLiteral("9"));
    session.logInAs(QStringLiteral("demo"));

    // Its delivery reserves four tonnes of lot A13701 of the warehouse.
    Reservar_Lote(numero, QStringLiteral("A13701"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT Serie_Lote || ID_Lote || ' ' || Quantidade_Reservada_PV FROM VD_Pedido_Item_Entrega_Reserva"
                                      " WHERE ID_Pedido_Venda = %1 AND Reserva_Ativa = 'S'")
                           .arg(numero)),
              QStringLiteral("A13701 4"));

    // Separated and concluded.
    const qint64 ordem = Separar(numero);
    ASSERT_GT(ordem, 0);
    const QString expedicao = servidor(QStringLiteral("SELECT ID_Expedicao FROM PR_Expedicao WHERE ID_Ordem_Separacao = %1").arg(ordem));
    ASSERT_FALSE(expedicao.isEmpty());
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Expedicao || ' ' || Quantidade_Liberada || ' ' || Quantidade_Bruta_Liberada || ' '"
                                      " || ID_Resp_Inclusao FROM PR_Expedicao WHERE ID_Expedicao = %1")
                           .arg(expedicao)),
              QStringLiteral("1 4.01 4.06 1"));

    // Loaded on a truck that came to the gate.
    const qint64 entrada = Registrar_Entrada_Caminhao(QStringLiteral("FTR4512"));
    ASSERT_GT(entrada, 0);
    const qint64 carregamento = Carregar(entrada, expedicao);
    ASSERT_GT(carregamento, 0);

    // Invoiced.
    const QString nota = Faturar(numero);
    ASSERT_FALSE(nota.isEmpty());

    // Finalised, authorised and its DANFE printed.
    const vx::report::PageModel danfe = Emitir(nota);
    ASSERT_EQ(danfe.pageCount(), 1);
    const vx::report::Page &pagina = danfe.page(0);
    EXPECT_EQ(pagina.text("qrlNumero_NF"), QStringLiteral("Nº: ") + nota.rightJustified(9, QLatin1Char('0')));
    EXPECT_EQ(pagina.text("qrdbRazao_Social"), QStringLiteral("Forjaria Alfa Ltda"));
    EXPECT_EQ(pagina.texts(QStringLiteral("qrdbCFOP")), QStringList({QStringLiteral("5.101")}));
    // 4,010 t at 6.500,00 and its IPI of 5 %; one title of "30 DIAS".
    EXPECT_EQ(pagina.text("qrdbValor_Total_Produtos"), QStringLiteral("26.065,00"));
    EXPECT_EQ(pagina.text("qrdbValor_IPI"), QStringLiteral("1.303,25"));
    EXPECT_EQ(pagina.text("qrdbValor_Total_Nota"), QStringLiteral("27.368,25"));
    EXPECT_EQ(pagina.text("qrlVencimento_Fatura_00"), QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(pagina.text("qrlValor_Fatura_00"), QStringLiteral("27.368,25"));
    EXPECT_EQ(pagina.text("qrlValor_Fatura_01"), QString());
    // The authority's event of the authorisation, and the DANFE mailed to the customer's NF-e address.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Count(*) FROM FA_Nota_Fiscal_NFe_Evento WHERE ID_Nota_Fiscal = %1").arg(nota)), QStringLiteral("1"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT Para || ' ' || Nome_Anexo FROM VX_EMail_Saida WHERE Assunto LIKE 'NF %1 %%'")
                           .arg(nota.rightJustified(7, QLatin1Char('0')))),
              QStringLiteral("nfe@alfa.example NF_%1_Vandrelux.pdf").arg(nota.rightJustified(7, QLatin1Char('0'))));
}

// An item taken by the customer's own material code: the approved technical sheet of the code
// gives the product, its measures, tolerances, quality and packaging.
TEST_F(Dia_de_Trabalho_Vendas, OCodigoDoCliente_ImportaSuaFicha)
{
    TfrmVD_Pedido_Venda pedido(&session.main());
    showWindow(&pedido);
    ASSERT_GT(Incluir_Pedido(pedido), 0);
    modals.expect<TfrmVD_Pedido_Venda_Item>("TfrmVD_Pedido_Venda_Item", [&](TfrmVD_Pedido_Venda_Item &item) {
        activate(&item);
        click(&item, "btnIncluir");
        modals.expect("frmProcura_Cod_Material_Cliente", [](QWidget &j) {
            activate(&j);
            auto *fichas = find<QAbstractItemView>(&j, "dbgFichas");
            selectTextInAnyColumn(fichas, QStringLiteral("FA-CH150"));
            pressKey(fichas, Qt::Key_Return);
        });
        messages.expect(Information, QStringLiteral("Ficha Importada com Sucesso!"));
        click(&item, "btnCodigo_Material_Cliente");
        modals.verify();
        messages.verify();
        const auto campo = [&item](const char *nome) { return item.cdsVD_Pedido_Item.fieldByName(QString::fromLatin1(nome)); };
        const auto numero = [&campo](const char *nome) { return campo(nome)->asDecimal().toString(); };
        EXPECT_EQ(campo("ID_Produto")->asInteger(), 1);
        EXPECT_EQ(campo("Codigo_Material_no_Cliente")->asString(), QStringLiteral("FA-CH150"));
        EXPECT_EQ(numero("Espessura_PV"), QStringLiteral("1.5"));
        EXPECT_EQ(numero("Largura_PV"), QStringLiteral("1200"));
        EXPECT_EQ(numero("Comprimento_PV"), QStringLiteral("3000"));
        EXPECT_EQ(numero("Espessura_Maximo_PV"), QStringLiteral("0.05"));
        EXPECT_EQ(numero("Comprimento_Minimo_PV"), QStringLiteral("5"));
        EXPECT_EQ(campo("ID_Qualidade_Material_PV")->asInteger(), 1);
        EXPECT_EQ(campo("ID_Embalagem")->asInteger(), 9701);
        EXPECT_EQ(numero("Peso_Maximo_Palete_PV"), QStringLiteral("2"));
        click(&item, "btnCancelar");
    });
    doubleClick(pedido.dbgr_VD_Pedido_Item, QModelIndex());
    modals.verify();
}

// An authorised invoice of the demo lists the authority's authorisation on its NF-e page.
TEST_F(Dia_de_Trabalho_Vendas, ANotaAutorizada_ListaAAutorizacaoDaAutoridade)
{
    TfrmFA_Nota_Fiscal notas(&session.main());
    showWindow(&notas);
    showPage(notas.pcPadrao, notas.tbsTabela);
    selectTextInAnyColumn(notas.DBGPadrao, QStringLiteral("015201"));
    showPage(notas.pcPadrao, notas.tbsFormulario);
    showPage(notas.pcItens_Texto, notas.tbsNFe);
    const QModelIndex autorizacao = findTextInAnyColumn(notas.dbgEventos_NFe, QStringLiteral("Autorizado o uso da NF-e"));
    ASSERT_TRUE(autorizacao.isValid());
    EXPECT_TRUE(findTextInAnyColumn(notas.dbgEventos_NFe, QStringLiteral("Autorização")).isValid());
    EXPECT_TRUE(findTextInAnyColumn(notas.dbgEventos_NFe, QStringLiteral("135260000152011")).isValid());
}
