/*
 * Runs the sales-order form: a header edited through the base form, the items of the current order
 * in a grid, and the totals, notices and approval buttons derived from both. The constructor
 * builds the controls, attaches the handlers and opens the pending orders. Moving to another order
 * runs cdsVD_PedidoAfterScroll, which reloads items, totals, descriptions and button states.
 * Reabrindo_ mutes that refresh while the header is being reopened, so code that sets it has to
 * run the refresh itself afterwards. Campo_Pedido feeds header values to these steps and gives 0
 * when there is no order.
 */
#include "client/sales/UfrmVD_Pedido_Venda.h"

#include "client/sales/UfrmAlteracao_Percentual_de_Comissao_sobre_Vendas.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Behaviours the window asks.
constexpr int kTodos_os_Representantes = 12;
// Works the other way round from a permission: a user who holds it loses the price columns and the
// totals box in FormShow.
constexpr int kPreco_Oculto = 48;
constexpr int kAlterar_PV_Aprovado = 53;
constexpr int kAprovar_Diretoria = 74;
constexpr int kTipos_Nao_Disponiveis = 76;
constexpr int kDevolver_PV = 98;
constexpr int kAlterar_Comissao = 160;
// Used in two ways: asked about the current user, and placed in selects that look for its holders
// in CA_Entidade_Comportamento.
constexpr int kAprovar_Credito = 163;

// Colours of the item rows and their legend.
const QColor kCorPendente(Qt::white);
const QColor kCorAtendido(0, 255, 255);   // aqua
const QColor kCorLiquidado(128, 255, 128); // 8454016
const QColor kCorCancelado(128, 128, 128); // grey

const QString kSemPermissaoTerceiroEntrega = QStringLiteral(
    "Usuário não tem permissão para consultar as informações de cadastro deste Terceiro de Entrega, pois o mesmo esta "
    "vinculado a um Representante não constante em sua carteira de Clientes!!!");

// A missing or null field counts as zero, so the sums and tax formulas can take nullable columns
// without checks of their own.
vx::Decimal decimalDe(const vx::Field *f)
{
    return f && !f->isNull() ? f->asDecimal() : vx::Decimal();
}

// Hands back the same control, so that creating, styling and assigning it fit in one expression.
QLineEdit *somenteLeitura(QLineEdit *edit, int largura)
{
    edit->setReadOnly(true);
    edit->setFixedWidth(largura);
    return edit;
}

// Sets two palette roles because a line edit draws its text with Text and a label with WindowText;
// the helper is used on both kinds.
void colorirTexto(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
}

// A line edit takes its background from Base, a label from Window, and a label paints it only with
// automatic filling switched on. Setting all three lets one helper serve the yellow notice and the
// legend boxes.
void colorirFundo(QWidget *w, const QColor &cor)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
}

} // namespace

// The order of the sections matters. Controls come first because later handlers write to them
// without null checks, then the items dataset and its grid, then the lookup tables and rights, and
// the header is opened last, when the handlers that react to its rows are in place.
TfrmVD_Pedido_Venda::TfrmVD_Pedido_Venda(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Pedido_Venda"));
    setWindowTitle(QStringLiteral("Cadastro de Pedido de Vendas"));
    auto form = Formulario(cdsVD_Pedido);
    // The header's fields, in the table's order (grid, filter and required check).
    using FT = vx::FieldType;
    // The fields kept in variables are those bound to a control further down or given a format or
    // handler; the others are declared for the grid, the filter and the required check.
    auto *id = form.field({"ID_Pedido_Venda", "Ped. Venda", FT::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Terceiro", "Cliente", FT::Integer, 0, vx::Required});
    form.field({"ID_Terceiro_Entrega", "Terceiro para Entrega", FT::Integer, 0, vx::Required});
    form.field({"ID_Representante", "Representante", FT::Integer, 0, vx::Required});
    auto *destino = form.field({"ID_Destino_Venda", "Destino Venda", FT::Integer, 0, vx::Required});
    form.field({"Data_Emissao_PV", "Data de Emissão", FT::DateTime, 0, vx::Required});
    form.field({"ID_Responsavel_Emissao_PV", "Emissão Pedido", FT::Integer, 0, vx::Required});
    form.field({"ID_Condicao_Pagamento", "Condição Pagamento", FT::Integer, 0, vx::Required});
    auto *frete = form.field({"ID_Responsavel_Frete", "Responsável Frete", FT::Integer, 0, vx::Required});
    auto *distribuicao = form.field({"ID_Tipo_Distribuicao", "Tipo de Distribuição", FT::Integer, 0, vx::Required});
    auto *pedidoCliente = form.field({"Pedido_Compra_Cliente", "Ped.Comp.Cliente", FT::String, 30});
    auto *observacoes =
        form.field({"Observacoes_PV", "Observações para o Faturamento / Cond. Pagto. Especiais", FT::String, 200, vx::Required});
    form.field({"ID_Status_Pedido_Venda", "Status Pedido Venda", FT::Integer, 0, vx::Required});
    form.field({"ID_Resp_Aprovacao_Gerencia", "Aprovação da Gerência", FT::Integer});
    form.field({"Data_Aprovacao_Gerencia", "Data Aprovação Gerência", FT::DateTime});
    form.field({"ID_Resp_Aprovacao_Credito", "Aprovação do Crédito", FT::Integer});
    form.field({"Data_Aprovacao_Credito", "Data Aprovação Crédito", FT::DateTime});
    form.field({"ID_Resp_Aprovacao_Diretoria", "Aprovação da Diretoria", FT::Integer});
    form.field({"Data_Aprovacao_Diretoria", "Data Aprovação Diretoria", FT::DateTime});
    auto *comissao = form.field({"Perc_Comissao_Comprador_PV", "% Comissão", FT::BCD, 6, vx::Hidden});
    comissao->setPrecision(6, 2);
    comissao->setDisplayFormat(QStringLiteral("0.##"));
    form.field({"ID_Tipo_Pedido_Venda", "Tipo Pedido", FT::Integer});
    form.field({"PV_Bloqueado_Credito", "Bloqueado pelo Crédito", FT::FixedString, 1});
    form.field({"Motivo_Bloqueio_Credito", "Motivo do Bloqueio", FT::String, 100});
    form.field({"ID_Resp_Bloqueio_Credito", "Resp. Bloqueio", FT::Integer});
    form.field({"Data_Alteracao_PV", "Data da Alteração", FT::DateTime});
    form.field({"Motivo_Alteracao_PV", "Motivo da Alteração", FT::String, 100});
    form.field({"ID_Resp_Alteracao_PV", "Resp. Alteração", FT::Integer});
    form.field({"ID_Troca", "Troca", FT::Integer});
    form.field({"Liberado_para_Expedicao", "Liberado para Expedição", FT::FixedString, 1});
    form.field({"ID_Empresa_Fat_Transferencia", "Faturamento Por", FT::Integer});
    form.field({"Valor_Min_Dupl_Liberado_PV", "Valor Mín. Dupl. Liberado PV", FT::FixedString, 1});
    form.field({"Valor_Min_Dupl_Liberado_Fat", "Valor Mín. Dupl. Liberado Fat.", FT::FixedString, 1});
    form.field({"Data_Emissao_Confirmacao_PV", "Emissão da Confirmação", FT::DateTime});
    form.field({"ID_Resp_Emissao_Confirmacao_PV", "Resp. Confirmação", FT::Integer});
    form.field({"ID_Resp_Devolucao_PV", "Resp. Devolução", FT::Integer});
    form.field({"Data_Devolucao_PV", "Data da Devolução", FT::DateTime});
    form.field({"Motivo_Devolucao_PV", "Motivo da Devolução", FT::String, 600});
    auto *origem = form.field({"ID_Origem_Compra", "Origem do Material à ser aplicado:", FT::Integer});
    auto *competencia = form.field({"Data_Competencia_PV", "Data de Competência", FT::DateTime, 0, vx::ReadOnly});

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnPedidos_Vinculados = bar.button(QStringLiteral("btnPedidos_Vinculados"), QStringLiteral("vinculados"),
                                       QStringLiteral("Pedidos Vinculados"), [this] { btnPedidos_VinculadosClick(); });
    btnMotivo_Alteracao = bar.button(QStringLiteral("btnMotivo_Alteracao"), QStringLiteral("motivo"),
                                     QStringLiteral("Motivo da última alteração"), [this] { btnMotivo_AlteracaoClick(); });
    btnNotas_Fiscais = bar.button(QStringLiteral("btnNotas_Fiscais"), QStringLiteral("notas"), QStringLiteral("NF´s Faturadas"),
                                  [this] { btnNotas_FiscaisClick(); });
    btnConsulta_de_Saldos_em_Estoque = bar.button(QStringLiteral("btnConsulta_de_Saldos_em_Estoque"), QStringLiteral("saldos"),
                                                  QStringLiteral("Saldos em Estoque"), [this] { btnConsulta_de_Saldos_em_EstoqueClick(); });
    btnCadastro_de_Terceiros = bar.button(QStringLiteral("btnCadastro_de_Terceiros"), QStringLiteral("cliente"),
                                          QStringLiteral("Cadastro do Cliente"), [this] { btnCadastro_de_TerceirosClick(); });
    btnTerceiro_para_Entrega = bar.button(QStringLiteral("btnTerceiro_para_Entrega"), QStringLiteral("entrega"),
                                          QStringLiteral("Cadastro do Terceiro para Entrega"), [this] { btnTerceiro_para_EntregaClick(); });
    btnConsulta_Lotes_Reservados = bar.button(QStringLiteral("btnConsulta_Lotes_Reservados"), QStringLiteral("reservas"),
                                              QStringLiteral("Consulta de Lotes Reservados"), [this] { btnConsulta_Lotes_ReservadosClick(); });
    btnAlterar_Percentual_Comissao = bar.button(QStringLiteral("btnAlterar_Percentual_Comissao"), QStringLiteral("comissao"),
                                                QStringLiteral("Alterar Percentual de Comissão"), [this] { btnAlterar_Percentual_ComissaoClick(); });

    // ---- Form page ----
    auto busca = [](vx::FormBuilder &linha, const QString &nome, const QString &dica) {
        // The row is passed by reference, so the button lands beside the box just added. It starts
        // disabled, like the lookups of the header, because the form opens in browse.
        auto *b = linha.add<QToolButton>(nome, nullptr, dica);
        b->setText(QStringLiteral("..."));
        b->setEnabled(false);
        return b;
    };
    auto l1 = form.row();
    dbedID_Pedido_Venda = l1.edit(id, QStringLiteral("dbedID_Pedido_Venda"));
    dbedID_Pedido_Venda->setEnabled(false);
    dbedID_Pedido_Venda->setFixedWidth(80);
    edtRepresentante = somenteLeitura(l1.layout().field<QLineEdit>(QStringLiteral("Representante"), QStringLiteral("edtRepresentante")), 220);
    btn_Procurar_Representante = busca(l1.layout(), QStringLiteral("btn_Procurar_Representante"), QStringLiteral("Representante"));
    edtTipo_Pedido = somenteLeitura(l1.layout().field<QLineEdit>(QStringLiteral("Tipo Pedido"), QStringLiteral("edtTipo_Pedido")), 200);
    btnTipo_Pedido = busca(l1.layout(), QStringLiteral("btnTipo_Pedido"), QStringLiteral("Tipo Pedido"));
    edt_Status_Pedido =
        somenteLeitura(l1.layout().field<QLineEdit>(QStringLiteral("Status Pedido Venda"), QStringLiteral("edt_Status_Pedido")), 180);
    l1.stretch();

    auto l2 = form.row();
    edtTerceiro = somenteLeitura(l2.layout().field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtTerceiro")), 180);
    // The caption is kept because Carregar_Descricoes_Pedido rewrites its text and colour for
    // customers of the programming kind.
    lbCliente = vx::captionLabel(edtTerceiro);
    lbCliente->setObjectName(QStringLiteral("lbCliente"));
    btnProcurar_Cliente = busca(l2.layout(), QStringLiteral("btnProcurar_Cliente"), QStringLiteral("Cliente"));
    edtTerceiro_Entrega = somenteLeitura(
        l2.layout().field<QLineEdit>(QStringLiteral("Terceiro para Entrega (Nome Fantasia)"), QStringLiteral("edtTerceiro_Entrega")), 180);
    btnProcurar_Cliente_Entrega = busca(l2.layout(), QStringLiteral("btnProcurar_Cliente_Entrega"), QStringLiteral("Terceiro para Entrega"));
    dbedPedido_Compra_Cliente = l2.edit(pedidoCliente, QStringLiteral("dbedPedido_Compra_Cliente"));
    dbedPedido_Compra_Cliente->setFixedWidth(160);
    // Belongs to no row and stays hidden, yet it has to exist: Carregar_Descricoes_Pedido writes
    // the invoicing company's name into it on each refresh that has an order.
    edtEmpresa_Fat_Transferencia = new QLineEdit(this);
    edtEmpresa_Fat_Transferencia->setObjectName(QStringLiteral("edtEmpresa_Fat_Transferencia"));
    edtEmpresa_Fat_Transferencia->setVisible(false);
    l2.stretch();

    auto l3 = form.row();
    dblkpID_Destino_Venda = l3.lookup(destino, cdsPG_Destino_Venda, QStringLiteral("ID_Destino_Venda"),
                                      QStringLiteral("Descricao_Destino_Venda;Descricao_Calculo"));
    // The popup is much wider than the 220-pixel box because its entries show two columns, the
    // destination's description and its calculation text.
    dblkpID_Destino_Venda->view()->setMinimumWidth(750);
    dblkpID_Destino_Venda->setFixedWidth(220);
    edtPrazo_Medio_Pagamento =
        somenteLeitura(l3.layout().field<QLineEdit>(QStringLiteral("Prazo Médio Pgto."), QStringLiteral("edtPrazo_Medio_Pagamento")), 60);
    // Caption, box and unit label are held separately so that Exibir_Prazo_Medio_Pagamento can
    // hide the three together when the order has no payment condition.
    lblPrazo_Medio_Pagamento = vx::captionLabel(edtPrazo_Medio_Pagamento);
    lblPrazo_Medio_Pagamento->setObjectName(QStringLiteral("lblPrazo_Medio_Pagamento"));
    lblDias = l3.layout().label(QStringLiteral("lblDias"), QStringLiteral("Dia(s)"));
    dbcalcPerc_Comissao_Comprador_PV = l3.calc(comissao, QStringLiteral("dbcalcPerc_Comissao_Comprador_PV"));
    dbcalcPerc_Comissao_Comprador_PV->setDotAsComma(true);
    // Starts disabled; btnAlterar_Percentual_ComissaoClick changes the percentage through a server
    // command and then reloads the order.
    dbcalcPerc_Comissao_Comprador_PV->setEnabled(false);
    dbcalcPerc_Comissao_Comprador_PV->setFixedWidth(60);
    edtTroca = somenteLeitura(l3.layout().field<QLineEdit>(QStringLiteral("Troca"), QStringLiteral("edtTroca")), 160);
    // Held so that the caption disappears with its box and button for order types that carry no
    // exchange.
    lblID_Troca = vx::captionLabel(edtTroca);
    lblID_Troca->setObjectName(QStringLiteral("lblID_Troca"));
    btn_Procura_Troca = busca(l3.layout(), QStringLiteral("btn_Procura_Troca"), QStringLiteral("Troca"));
    l3.stretch();

    auto l4 = form.row();
    dblkpOrigem_Compra = l4.lookup(origem, cdsPG_Origem_Compra, QStringLiteral("ID_Origem_Compra"),
                                   QStringLiteral("Descricao_Origem_Compra"), QStringLiteral("dblkpOrigem_Compra"));
    dblkpOrigem_Compra->setFixedWidth(260);
    lbBloqueio_Credito = l4.layout().label(QStringLiteral("lbBloqueio_Credito"), QStringLiteral("Cliente Bloqueado pelo Crédito"));
    colorirTexto(lbBloqueio_Credito, Qt::red);
    lblExistem_Itens_Abaixo_da_Lucratividade_Esperada =
        l4.layout().label(QStringLiteral("lblExistem_Itens_Abaixo_da_Lucratividade_Esperada"),
                          QStringLiteral("Existem Itens no P.V. abaixo da Lucrativida Esperada..."));
    colorirFundo(lblExistem_Itens_Abaixo_da_Lucratividade_Esperada, Qt::yellow);
    btnEmpresa_Fat_Transferencia = busca(l4.layout(), QStringLiteral("btnEmpresa_Fat_Transferencia"), QStringLiteral("Faturamento Por"));
    btnEmpresa_Fat_Transferencia->setVisible(false);
    // The competence date and the dispatch release beside the origin, where the line has room.
    dbedtData_de_Competencia = vx::named(new vx::DBEdit(&Ds_padrao, competencia->fieldName()), QStringLiteral("dbedtData_de_Competencia"));
    l4.layout().field(QStringLiteral("Data de Competência"), QStringLiteral("dbedtData_de_Competencia"), dbedtData_de_Competencia);
    dbedtData_de_Competencia->setReadOnly(true);
    ckboxLiberado_Expedicao = l4.layout().add<QCheckBox>(QStringLiteral("ckboxLiberado_Expedicao"));
    ckboxLiberado_Expedicao->setText(QStringLiteral("Liberado para Expedição"));
    ckboxLiberado_Expedicao->setEnabled(false);
    vx::onClick(ckboxLiberado_Expedicao, [this] { ckboxLiberado_ExpedicaoClick(); });
    l4.stretch();

    // Items.
    dbgr_VD_Pedido_Item = form.layout().add<vx::DBGrid>(QStringLiteral("dbgr_VD_Pedido_Item"), new vx::DBGrid(&Ds_VD_Pedido_Item),
                                                        QStringLiteral("Itens do Pedido"));
    dbgr_VD_Pedido_Item->setReadOnly(true);
    dbgr_VD_Pedido_Item->setMinimumHeight(140);
    dbgr_VD_Pedido_Item->onDoubleClick = [this] { dbgr_VD_Pedido_ItemDblClick(); };
    dbgr_VD_Pedido_Item->onTitleClick = [this](vx::Field *f) { dbgr_VD_Pedido_ItemTitleClick(f); };

    auto l5 = form.row();
    edtCondicaoPagamento =
        somenteLeitura(l5.layout().field<QLineEdit>(QStringLiteral("Condição Pagamento"), QStringLiteral("edtCondicaoPagamento")), 180);
    btn_Procura_Condicao_Pagamento = busca(l5.layout(), QStringLiteral("btn_Procura_Condicao_Pagamento"), QStringLiteral("Condição Pagamento"));
    dblkpID_Tipo_Distribuicao = l5.lookup(distribuicao, cdsPG_Tipo_Distribuicao, QStringLiteral("ID_Tipo_Distribuicao"),
                                          QStringLiteral("Descricao_Tipo_Distribuicao"));
    dblkpID_Tipo_Distribuicao->setFixedWidth(180);
    dblkpID_Responsavel_Frete = l5.lookup(frete, cdsPG_Responsavel_Frete, QStringLiteral("ID_Responsavel_Frete"),
                                          QStringLiteral("Descricao_Responsavel_Frete"));
    dblkpID_Responsavel_Frete->setFixedWidth(160);
    l5.stretch();
    dbedObservacoes_PV = form.edit(observacoes, QStringLiteral("dbedObservacoes_PV"));

    auto baixo = form.row();
    auto responsaveis = baixo.layout().group(QStringLiteral("gbResponsaveis"), QStringLiteral("Responsáveis"));
    // Builds one line of the responsibles box: a name and a date, both returned through reference
    // arguments, with the row handed back so the caller can append its buttons. The date caption's
    // name comes from the box's name by dropping three letters: edtDataAprovGerencia gives
    // lblDataAprovGerencia. Without a lblData pointer, as for the issue line, no date caption is
    // made.
    auto nivel = [&](const QString &rotulo, const QString &nome, const QString &data, QLineEdit *&edtNome, QLineEdit *&edtData,
                     QLabel **lblData = nullptr) {
        auto linha = responsaveis.row();
        edtNome = somenteLeitura(linha.field<QLineEdit>(rotulo, nome), 200);
        if (lblData)
            *lblData = linha.label(QStringLiteral("lbl") + data.mid(3), QStringLiteral("Data"));
        edtData = somenteLeitura(linha.add<QLineEdit>(data, nullptr, rotulo), 120);
        return linha;
    };
    // Buttons made here start hidden, and the refresh for the current order decides which ones
    // appear. The empty default action serves the cost estimate button, whose click is attached
    // separately further down.
    auto botao = [](vx::FormBuilder &linha, const QString &nome, const QString &texto, std::function<void()> acao = [] {}) {
        auto *b = linha.button(nome, texto, std::move(acao));
        b->setVisible(false);
        return b;
    };
    auto emissao = nivel(QStringLiteral("Emissão Pedido"), QStringLiteral("edtRespEmissao"), QStringLiteral("edtDataEmissao"),
                         edtRespEmissao, edtDataEmissao);
    btnFinalizar = emissao.button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    emissao.stretch();
    Criar_Grupo_Valor_Min_Dupl_Liberado(responsaveis);
    auto gerencia = nivel(QStringLiteral("Aprovação da Gerência"), QStringLiteral("edtRespAprovGerencia"),
                          QStringLiteral("edtDataAprovGerencia"), edtRespAprovGerencia, edtDataAprovGerencia, &lblDataAprovGerencia);
    btnSelecionarRespAprovGerencia = busca(gerencia, QStringLiteral("btnSelecionarRespAprovGerencia"), QStringLiteral("Aprovação da Gerência"));
    btnAprovGerencia = botao(gerencia, QStringLiteral("btnAprovGerencia"), QStringLiteral("Aprovar"), [this] { btnAprovGerenciaClick(); });
    btnReprovar_Gerencia =
        botao(gerencia, QStringLiteral("btnReprovar_Gerencia"), QStringLiteral("Reprovar"), [this] { btnReprovar_GerenciaClick(); });
    btnRenegociar_Gerencia = botao(gerencia, QStringLiteral("btnRenegociar_Gerencia"), QStringLiteral("Devolver ao Emitente"),
                                   [this] { btnRenegociar_GerenciaClick(); });
    gerencia.stretch();
    auto credito = nivel(QStringLiteral("Aprovação do Crédito"), QStringLiteral("edtRespAprovCredito"),
                         QStringLiteral("edtDataAprovCredito"), edtRespAprovCredito, edtDataAprovCredito, &lblDataAprovCredito);
    btnAprovCredito = botao(credito, QStringLiteral("btnAprovCredito"), QStringLiteral("Aprovar"), [this] { btnAprovCreditoClick(); });
    btnReprovar_Credito =
        botao(credito, QStringLiteral("btnReprovar_Credito"), QStringLiteral("Reprovar"), [this] { btnReprovar_CreditoClick(); });
    // The three return-to-issuer buttons run the same handler, which receives no argument. A
    // change to btnRenegociar_GerenciaClick therefore affects the management, credit and board
    // lines together.
    btnRenegociar_Credito = botao(credito, QStringLiteral("btnRenegociar_Credito"), QStringLiteral("Devolver ao Emitente"),
                                   [this] { btnRenegociar_GerenciaClick(); });
    credito.stretch();
    auto diretoria = nivel(QStringLiteral("Aprovação da Diretoria"), QStringLiteral("edtRespAprovDiretoria"),
                           QStringLiteral("edtDataAprovDiretoria"), edtRespAprovDiretoria, edtDataAprovDiretoria, &lblDataAprovDiretoria);
    btnSelecionarRespAprovDiretoria =
        busca(diretoria, QStringLiteral("btnSelecionarRespAprovDiretoria"), QStringLiteral("Aprovação da Diretoria"));
    btnAprovDiretoria = botao(diretoria, QStringLiteral("btnAprovDiretoria"), QStringLiteral("Aprovar"), [this] { btnAprovDiretoriaClick(); });
    btnReprovar_Diretoria =
        botao(diretoria, QStringLiteral("btnReprovar_Diretoria"), QStringLiteral("Reprovar"), [this] { btnReprovar_DiretoriaClick(); });
    btnRenegociar_Diretoria = botao(diretoria, QStringLiteral("btnRenegociar_Diretoria"), QStringLiteral("Devolver ao Emitente"),
                                   [this] { btnRenegociar_GerenciaClick(); });
    diretoria.stretch();
    auto rodape = responsaveis.row();
    btnDevolucao = botao(rodape, QStringLiteral("btnDevolucao"), QStringLiteral("Devolver"), [this] { btnDevolucaoClick(); });
    vx::setHint(btnDevolucao, QStringLiteral("Efetuar Devolução do PV"));
    btnExibir_Estimativas_de_Custos_do_PV = botao(rodape, QStringLiteral("btnExibir_Estimativas_de_Custos_do_PV"),
                                                  QStringLiteral("Estimativa de Custo"));
    vx::onClick(btnExibir_Estimativas_de_Custos_do_PV, [this] { btnExibir_Estimativas_de_Custos_do_PVClick(); });
    rodape.stretch();

    auto lado = baixo.layout().group(QStringLiteral("gbTotais"), QStringLiteral("Totais"));
    // The group box itself is kept so that FormShow can hide all the totals in one call from users
    // who may not see prices.
    gbTotais = static_cast<QGroupBox *>(lado.container());
    // These boxes are bound to no field; Calcular_Totais_Pedido writes their values, and read-only
    // keeps the user from altering a derived figure.
    auto total = [&](const QString &rotulo, const QString &nome, const QString &formato) {
        auto *e = lado.field<vx::DBCalcEdit>(rotulo, nome);
        e->setDisplayFormat(formato);
        e->setReadOnly(true);
        e->setFixedWidth(120);
        return e;
    };
    rxCalcTotalQtde = total(QStringLiteral("Quantidade"), QStringLiteral("rxCalcTotalQtde"), QStringLiteral("0.000"));
    rxCalcValorTotal = total(QStringLiteral("Valor"), QStringLiteral("rxCalcValorTotal"), QStringLiteral("#,##0.00"));
    rxCalcValorTotalGeral = total(QStringLiteral("Total Geral"), QStringLiteral("rxCalcValorTotalGeral"), QStringLiteral("#,##0.00"));
    rxCalcValorICMS = total(QStringLiteral("Total ICMS"), QStringLiteral("rxCalcValorICMS"), QStringLiteral("#,##0.00"));
    rxCalcValorIPI = total(QStringLiteral("Total IPI"), QStringLiteral("rxCalcValorIPI"), QStringLiteral("#,##0.00"));

    auto legenda = baixo.layout().group(QStringLiteral("gbLegenda_Itens"), QStringLiteral("Legenda Itens"));
    // The legend takes its backgrounds from the constants that the grid's cell style uses, so a
    // colour changed there stays the same in both places. The white text on the cancelled entry
    // also mirrors the grid.
    auto cor = [&](const QString &nome, const QString &texto, const QColor &fundo) {
        auto *e = legenda.add<QLineEdit>(nome, nullptr, texto);
        e->setText(texto);
        somenteLeitura(e, 150);
        colorirFundo(e, fundo);
        return e;
    };
    editLegendaAtendido = cor(QStringLiteral("editLegendaAtendido"), QStringLiteral("Atendido Normalmente"), kCorAtendido);
    editLegendaCancelado = cor(QStringLiteral("editLegendaCancelado"), QStringLiteral("Cancelado"), kCorCancelado);
    colorirTexto(editLegendaCancelado, Qt::white);
    editLegendaPendente = cor(QStringLiteral("editLegendaPendente"), QStringLiteral("Pendente"), kCorPendente);
    editLegendaLiquidado = cor(QStringLiteral("editLegendaLiquidado"), QStringLiteral("Liquidação Forçada"), kCorLiquidado);
    baixo.stretch();

    // ---- Items dataset ----
    vx::declareFields(cdsVD_Pedido_Item,
                      {{"ID_Pedido_Venda", "Pedido", FT::Integer},
                       {"ID_Pedido_Venda_Item", "Item", FT::Integer},
                       {"Descricao_Material_PV", "Descrição", FT::String, 80},
                       {"Qtde_Total_Pedida_Item_PV", "Qtde.Ped.", FT::BCD, 18},
                       {"Codigo_Unidade_PV", "Unid.", FT::String, 3},
                       {"Valor_Unitario_Item_PV", "Vlr.Unit.", FT::Float},
                       {"Valor_Total_PV", "Valor Total", FT::BCD, 18},
                       {"Codigo_Material_no_Cliente", "Cód. Material no Cliente", FT::String, 30},
                       {"Qtde_Total_Atendida_Item_PV", "Qtde. Atendida (TON)", FT::BCD, 18},
                       {"Data_Cancelamento_Item_PV", "Data Cancelamento", FT::DateTime},
                       {"ID_Resp_Cancelamento_Item_PV", "Resp. Cancelamento", FT::Integer},
                       {"ID_Motivo_Cancel_Item_PV", "Motivo Cancelamento", FT::Integer},
                       {"Aliquota_IPI_Item_PV", "% IPI", FT::BCD, 6},
                       {"Aliquota_ICMS_Item_PV", "% ICMS", FT::BCD, 6},
                       {"Reducao_ICMS_Item_PV", "% Redução ICMS", FT::BCD, 6},
                       {"ID_Status_Pedido_Item", "Status", FT::Integer},
                       {"ID_Produto", "Produto", FT::Integer},
                       {"ID_Produto_Fat_Transferencia", "Produto Fat. Transferência", FT::Integer},
                       {"Percentual_Comissao_Venda", "% Comissão", FT::BCD, 6}});
    // Each tuple holds a field, its total digits, its decimals and its format. With 18 and 3, a
    // quantity has room for fifteen digits before the decimal point and three after it.
    for (const auto &[nome, precisao, escala, formato] :
         std::initializer_list<std::tuple<const char *, int, int, const char *>>{
             {"Qtde_Total_Pedida_Item_PV", 18, 3, "#,##0.000"}, {"Valor_Total_PV", 18, 2, "#,##0.00"},
             {"Qtde_Total_Atendida_Item_PV", 18, 3, "#,##0.000"}, {"Aliquota_IPI_Item_PV", 6, 2, "0.##"},
             {"Aliquota_ICMS_Item_PV", 6, 2, "0.##"}, {"Reducao_ICMS_Item_PV", 6, 2, "0.##"}, {"Percentual_Comissao_Venda", 6, 2, "0.##"}}) {
        vx::Field *f = cdsVD_Pedido_Item.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(precisao, escala);
        f->setDisplayFormat(QString::fromLatin1(formato));
    }
    // Set outside the loop because the unit price is a Float: it gets a display of five decimals
    // but no fixed precision.
    cdsVD_Pedido_Item.fieldByName(QStringLiteral("Valor_Unitario_Item_PV"))->setDisplayFormat(QStringLiteral("#,###.00000"));
    // The two taxes do not come from the select; Calcular_Impostos_Item fills them for each row.
    // They hold six decimals while displaying two, so the order's totals add up finer values than
    // the rounded ones a reader would see.
    for (const char *calc : {"Valor_IPI", "Valor_ICMS"}) {
        vx::Field *f = cdsVD_Pedido_Item.addCalculatedField(QString::fromLatin1(calc), FT::BCD, 18);
        f->setPrecision(18, 6);
        f->setDisplayFormat(QStringLiteral("#,##0.00"));
    }
    // The calculation also reads the header's destination and type, so the items have to be loaded
    // while the header stands on their own order.
    cdsVD_Pedido_Item.onCalcFields = [this](vx::ClientDataSet &ds) { Calcular_Impostos_Item(ds); };
    // Binds the dataset without opening it; Abrir_Itens_Pedido supplies the select for each order.
    cdsVD_Pedido_Item.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item"));
    cdsVD_Pedido_Item.setIndexFieldNames(QStringLiteral("ID_Pedido_Venda_Item"));
    Ds_VD_Pedido_Item.setDataSet(&cdsVD_Pedido_Item);
    dbgr_VD_Pedido_Item->setColumns({{.fieldName = QStringLiteral("ID_Pedido_Venda_Item"), .title = QStringLiteral("Item"), .width = 40},
                                     {.fieldName = QStringLiteral("Descricao_Material_PV"), .width = 320},
                                     {.fieldName = QStringLiteral("Qtde_Total_Pedida_Item_PV"), .width = 90},
                                     {.fieldName = QStringLiteral("Codigo_Unidade_PV"), .width = 40},
                                     {.fieldName = QStringLiteral("Valor_Unitario_Item_PV"), .width = 100},
                                     {.fieldName = QStringLiteral("Valor_Total_PV"), .width = 110},
                                     {.fieldName = QStringLiteral("Codigo_Material_no_Cliente"), .width = 150},
                                     {.fieldName = QStringLiteral("Qtde_Total_Atendida_Item_PV"), .width = 110}});
    // Values are read by the row being painted, because the dataset's current row is usually a
    // different one. Status 3 is aqua, or green when a cancellation responsible of 1 or more is
    // recorded; status 2 is grey with white text; other values, null included, stay white. For
    // example, status 3 with responsible 17 gives green, and status 3 with a null responsible
    // gives aqua.
    dbgr_VD_Pedido_Item->onCellStyle = [this](const vx::DBGridCell &cell, vx::DBGridCellStyle &estilo) {
        const vx::Value status = dbgr_VD_Pedido_Item->valueAt(cell.row, QStringLiteral("ID_Status_Pedido_Item"));
        const vx::Value cancelamento = dbgr_VD_Pedido_Item->valueAt(cell.row, QStringLiteral("ID_Resp_Cancelamento_Item_PV"));
        estilo.foreground = Qt::black;
        estilo.background = kCorPendente;
        if (status.toInt() == 3)
            estilo.background = !cancelamento.isNull() && cancelamento.toInt() >= 1 ? kCorLiquidado : kCorAtendido;
        else if (status.toInt() == 2) {
            estilo.background = kCorCancelado;
            estilo.foreground = Qt::white;
        }
    };

    // ---- Header editing ----
    const std::initializer_list<std::pair<QToolButton *, void (TfrmVD_Pedido_Venda::*)()>> buscas = {
        {btnProcurar_Cliente, &TfrmVD_Pedido_Venda::btnProcurar_ClienteClick},
        {btnProcurar_Cliente_Entrega, &TfrmVD_Pedido_Venda::btnProcurar_Cliente_EntregaClick},
        {btn_Procurar_Representante, &TfrmVD_Pedido_Venda::btn_Procurar_RepresentanteClick},
        {btn_Procura_Condicao_Pagamento, &TfrmVD_Pedido_Venda::btn_Procura_Condicao_PagamentoClick},
        {btnTipo_Pedido, &TfrmVD_Pedido_Venda::btnTipo_PedidoClick},
        {btn_Procura_Troca, &TfrmVD_Pedido_Venda::btn_Procura_TrocaClick},
        {btnSelecionarRespAprovGerencia, &TfrmVD_Pedido_Venda::btnSelecionarRespAprovGerenciaClick},
        {btnSelecionarRespAprovDiretoria, &TfrmVD_Pedido_Venda::btnSelecionarRespAprovDiretoriaClick}};
    // The initialised capture copies the member pointer. Before C++20 a structured binding cannot
    // be captured by its plain name, and the list itself ends with the constructor, so a reference
    // into it would dangle when the button is clicked.
    for (const auto &[botao, acao] : buscas)
        vx::onClick(botao, [this, acao = acao] { (this->*acao)(); });
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpID_Destino_Venda, dblkpOrigem_Compra, dblkpID_Tipo_Distribuicao, dblkpID_Responsavel_Frete})
        w->setEnabled(false);
    dblkpID_Destino_Venda->onChange = [this] { dblkpID_Destino_VendaChange(); };
    distribuicao->onChange = [this](vx::Field &) { cdsVD_PedidoID_Tipo_DistribuicaoChange(); };
    cdsVD_Pedido.afterInsert = [this](vx::ClientDataSet &) { cdsVD_PedidoAfterInsert(); };

    // ---- Creation ----
    ID_Pedido_Venda_Inicial = 0;
    // The lookup tables are opened ahead of the header, so the bound combos already have their
    // rows when the first order arrives. This one is limited to the company's available
    // destinations.
    Abrir_Tabela(cdsPG_Destino_Venda, QStringLiteral("SVD"), QStringLiteral("dspPV_PG_Destino_Venda"),
                 QStringLiteral("Select * From PG_Destino_Venda Where ID_Empresa = %1 and Disponivel = 'S' Order By Descricao_Destino_Venda")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    Abrir_Tabela(cdsPG_Responsavel_Frete, QStringLiteral("SVD"), QStringLiteral("dspPV_PG_Responsavel_Frete"),
                 QStringLiteral("Select * From PG_Responsavel_Frete"));
    Abrir_Tabela(cdsPG_Tipo_Distribuicao, QStringLiteral("SVD"), QStringLiteral("dspPV_PG_Tipo_Distribuicao"),
                 QStringLiteral("Select * From PG_Tipo_Distribuicao Order By Descricao_Tipo_Distribuicao"));
    // These five answers are kept for the life of the window, so a right granted or withdrawn
    // meanwhile shows after it is opened again. The rights to return an order and to approve
    // credit are asked afresh when a refresh needs them.
    Possui_Permissao_para_Alteracao_de_PV_Aprovados = frmMain->Verificar_Comportamento_Entidade(kAlterar_PV_Aprovado, false);
    Nao_Habilitado_Para_Visualizacao_dos_Precos = frmMain->Verificar_Comportamento_Entidade(kPreco_Oculto, false);
    Permite_Aprovacao_PV_Nivel_Diretoria = frmMain->Verificar_Comportamento_Entidade(kAprovar_Diretoria, false);
    Permite_Emissao_de_Tipos_de_PV_Nao_Disponiveis = frmMain->Verificar_Comportamento_Entidade(kTipos_Nao_Disponiveis, false);
    Permite_Alterar_Percentual_Comissao = frmMain->Verificar_Comportamento_Entidade(kAlterar_Comissao, false);
    btnAlterar_Percentual_Comissao->setVisible(Permite_Alterar_Percentual_Comissao);
    Carregar_Parametros_de_Venda();
    // The binding has to precede the next call, which reopens this dataset to read the credit
    // approvers.
    cdsAuxiliar.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dsp_VD_Contato"));
    Carregar_Responsaveis_pelo_Credito();
    cdsPG_Cond_Pagto_Item.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Condicao_Pagamento_Item"));
    Abrir_Tabela(cdsPG_Origem_Compra, QStringLiteral("Geral"), QStringLiteral("dspPG_Origem_Compra"),
                 QStringLiteral("Select ID_Origem_Compra, Descricao_Origem_Compra From PG_Origem_Compra"));
    cdsVD_Pedido.setIndexFieldNames(QStringLiteral("ID_Pedido_Venda"));
    // The check on Reabrindo_ matters because a reopen moves the cursor too. Without it, one
    // reload could run the whole refresh, with its many queries, several times over.
    cdsVD_Pedido.afterScroll = [this](vx::ClientDataSet &) {
        if (!Reabrindo_)
            cdsVD_PedidoAfterScroll();
    };
    // Ctrl+I, A, C, D and Escape act only while their buttons are enabled; Ctrl+S and Enter
    // confirm only while editing.
    Atalhos_Somente_Habilitados = true;
    // The first open is muted as well: FormShow may still replace the list by a single order, and
    // it ends with one refresh for whichever order is then current.
    Reabrindo_ = true;
    // An open on everything grows with the years: the grid shows the first rows, the rest follow.
    Tabela_Padrao().setPacketRecords(vx::kPacketRecords);
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido"), Montar_SQL_Pedidos_Pendentes());
    Reabrindo_ = false;
}

// ---- Creation helpers ----

void TfrmVD_Pedido_Venda::Carregar_Parametros_de_Venda()
{
    // Zeroed first, so that each early return below leaves the five approvers at 0, meaning none,
    // instead of at older values.
    ID_Responsavel_Gerencia = ID_Responsavel_Diretoria = ID_Responsavel_Suprimentos = 0;
    ID_Resp_Diretoria_Compras = ID_Resp_Aprov_PV_de_Tipos_Nao_Disponiveis = 0;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    QString resposta;
    try {
        // A single arg call fills both places of %1. The inner select adds the purchasing director
        // from CO_Parametro, which saves a second request, and gives null when that table has no
        // row for the company.
        resposta = Select_Generico_XML_Geral(
            QStringLiteral("Select P.ID_Responsavel_Gerencia, P.ID_Responsavel_Diretoria, P.ID_Responsavel_Suprimentos, "
                           "P.ID_Resp_Aprov_PV_Nao_Disp, (Select C.ID_Responsavel_Diretoria From CO_Parametro C Where C.ID_Empresa = %1) "
                           "as ID_Resp_Diretoria_Compras  From VD_Parametro P  Where P.ID_Empresa = %1")
                .arg(empresa));
    } catch (const std::exception &) {
        // No approver is preset when the parameters cannot be read.
        return;
    }
    QDomDocument xml;
    if (resposta.isEmpty() || !Carregar_XML(xml, resposta))
        return;
    // Reads the first row of the reply, whose element names are in lower case. If the row or a
    // column is missing, the element is null and its text empty, so the approver stays 0; text
    // that is not a number gives 0 as well.
    const QDomElement item = xml.documentElement().firstChildElement(QStringLiteral("item"));
    const auto ler = [&](const char *coluna, int &destino) {
        const QString texto = item.firstChildElement(QString::fromLatin1(coluna)).text().trimmed();
        if (!texto.isEmpty())
            destino = int(vx::strToIntDef(texto, 0));
    };
    ler("id_responsavel_gerencia", ID_Responsavel_Gerencia);
    ler("id_responsavel_diretoria", ID_Responsavel_Diretoria);
    ler("id_responsavel_suprimentos", ID_Responsavel_Suprimentos);
    ler("id_resp_diretoria_compras", ID_Resp_Diretoria_Compras);
    ler("id_resp_aprov_pv_nao_disp", ID_Resp_Aprov_PV_de_Tipos_Nao_Disponiveis);
}

// Collects, as text, the ids of the entities that hold behaviour 163 in the current company. The
// list is cleared first so that a second call does not double it. cdsAuxiliar is a scratch dataset
// shared with btnTerceiro_para_EntregaClick; both reopen it with their own select and close it
// after reading.
void TfrmVD_Pedido_Venda::Carregar_Responsaveis_pelo_Credito()
{
    IDs_Responsaveis_pelo_Credito_na_Empresa.clear();
    Reabrir_Tabela(cdsAuxiliar, QStringLiteral("Select ID_Entidade  From CA_Entidade_Comportamento  Where ID_Comportamento = %1 "
                                               "  and ID_Empresa = %2")
                                    .arg(kAprovar_Credito)
                                    .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next())
        IDs_Responsaveis_pelo_Credito_na_Empresa << cdsAuxiliar.fieldByName(QStringLiteral("ID_Entidade"))->asString();
    cdsAuxiliar.close();
}

// The orders waiting for the user: his own not finalised, those he approves at management or
// board level, and those awaiting credit when he holds behaviour 163 (in any company, as the
// pending-approvals poll counts them); only his representatives' orders when he has any.
QString TfrmVD_Pedido_Venda::Montar_SQL_Pedidos_Pendentes() const
{
    const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    // The first arg call fills %1 and the repeated %2 together, and the second fills the lowest
    // number left, %3. An order in status 3 can meet both the credit and the board condition;
    // since they are joined by Or in one Where, it still comes back once.
    QString sql = QStringLiteral("Select *  From VD_Pedido  Where ID_Empresa = %1"
                                 "    and ((ID_Status_Pedido_Venda = 1 and ID_Responsavel_Emissao_PV = %2)"
                                 "      or (ID_Status_Pedido_Venda = 2 and ID_Resp_Aprovacao_Gerencia = %2)"
                                 "      or (ID_Status_Pedido_Venda = 3 and (Select Count(*) From CA_Entidade_Comportamento"
                                 " Where ID_Entidade = %2 and ID_Comportamento = %3 and Acesso_Permitido = 'S') > 0)"
                                 "      or (ID_Status_Pedido_Venda in (2, 3, 4) and ID_Resp_Aprovacao_Diretoria = %2))")
                      .arg(vx::sqlNumber(frmMain->Empresa_Atual), usuario)
                      .arg(kAprovar_Credito);
    // The user's own representative takes precedence over the linked list. With neither, no clause
    // is added and the company and status conditions decide alone. For representative 7 the select
    // ends in "and ID_Representante = 7".
    if (frmMain->ID_Representante_Atual > 0) {
        sql += QStringLiteral("    and ID_Representante = ") + vx::sqlNumber(frmMain->ID_Representante_Atual);
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        // Only whole numbers enter the select; a list that is not one shows nothing.
        const std::optional<QString> lista = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        sql += lista && !lista->isEmpty() ? QStringLiteral("    and ID_Representante In (%1)").arg(*lista) : QStringLiteral("    and 1 = 0");
    }
    return sql;
}

// ---- Handlers ----

void TfrmVD_Pedido_Venda::showEvent(QShowEvent *event)
{
    // There is no first-time flag here, so the window is moved near the top again whenever it is
    // shown.
    TfrmPadraoCadastro::showEvent(event);
    FormActivate();
}

void TfrmVD_Pedido_Venda::FormActivate()
{
    vx::moveNearTop(this, 10);
}

void TfrmVD_Pedido_Venda::Ler_Propriedades()
{
    // The opener sets these as dynamic properties on a window that already exists, so the
    // constructor is too early to read them; FormShow does it as its first step.
    vx::takeProperty(this, "ID_Pedido_Venda_Inicial", ID_Pedido_Venda_Inicial);
    vx::takeProperty(this, "Criacao_de_PV_por_Cotacao", Criacao_de_PV_por_Cotacao);
    vx::takeProperty(this, "ID_Cotacao_Venda_a_Vincular", ID_Cotacao_Venda_a_Vincular);
}

// Runs in a fixed order: properties, base, the requested order if any, price hiding, then one
// refresh. The refresh comes after the reopen because it works on whichever order is current by
// then.
void TfrmVD_Pedido_Venda::FormShow()
{
    Ler_Propriedades();
    TfrmPadraoCadastro::FormShow();
    if (ID_Pedido_Venda_Inicial > 0) {
        // The select is stored in Sentenca_SQL_Atual as well as executed, so later calls of
        // Atualizar_Pedidos reload this same order and not the pending list.
        Sentenca_SQL_Atual = QStringLiteral("Select *  From VD_Pedido  Where ID_Empresa = %1    and ID_Pedido_Venda = %2")
                                 .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Pedido_Venda_Inicial));
        Reabrindo_ = true;
        Reabrir_Tabela(cdsVD_Pedido, Sentenca_SQL_Atual);
        Reabrindo_ = false;
    }
    // Prices have to be hidden in two places, the dataset's fields and the grid's own columns. The
    // columns are fetched as a copy, changed and handed back, since altering the copy alone would
    // not reach the grid. The totals box goes too, because its sums would reveal the same values.
    if (Nao_Habilitado_Para_Visualizacao_dos_Precos) {
        for (const char *campo : {"Valor_Unitario_Item_PV", "Valor_Total_PV"})
            cdsVD_Pedido_Item.fieldByName(QString::fromLatin1(campo))->setVisible(false);
        std::vector<vx::DBGridColumn> colunas = dbgr_VD_Pedido_Item->columns();
        for (vx::DBGridColumn &c : colunas)
            if (c.fieldName == QLatin1String("Valor_Unitario_Item_PV") || c.fieldName == QLatin1String("Valor_Total_PV"))
                c.visible = false;
        dbgr_VD_Pedido_Item->setColumns(std::move(colunas));
        gbTotais->setVisible(false);
    }
    cdsVD_PedidoAfterScroll();
    // A window opened to turn a quotation into an order goes straight on to the item window. This
    // follows the refresh because the item window is given the current order's id and type.
    if (Criacao_de_PV_por_Cotacao)
        dbgr_VD_Pedido_ItemDblClick();
}

void TfrmVD_Pedido_Venda::Navegar(bool Yesno)
{
    // Yesno is true while browsing. This sets only whether the buttons respond; whether they are
    // visible depends on the order and is settled by the refresh.
    TfrmPadraoCadastro::Navegar(Yesno);
    // While the header is edited the approval and finalisation buttons are out of use.
    for (QPushButton *b : {btnAprovGerencia, btnReprovar_Gerencia, btnRenegociar_Gerencia, btnAprovCredito, btnReprovar_Credito,
                           btnRenegociar_Credito, btnAprovDiretoria, btnReprovar_Diretoria, btnRenegociar_Diretoria, btnDevolucao,
                           btnExibir_Estimativas_de_Custos_do_PV})
        b->setEnabled(Yesno);
    btn_Grupo_Valor_Min_Dupl_Liberado->setEnabled(Yesno);
}

// Rebuilds what the form shows for the current order. Clearing comes first because it also hides
// the nine approval buttons, which later steps may show again, and because
// Carregar_Descricoes_Pedido writes nothing when there is no order. Items are opened before the
// totals that sum them. With no order, type and status are both 0, so the tests against particular
// codes below fail and their controls stay hidden.
void TfrmVD_Pedido_Venda::cdsVD_PedidoAfterScroll()
{
    Limpar_Campos_Exibicao();
    const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
    const qint64 status = Campo_Pedido("ID_Status_Pedido_Venda");
    // Types 8 and 11 may be saved without a payment condition. The requirement sits on the field,
    // not on the row, so it has to be set again for each order; otherwise the previous order's
    // rule would remain in force.
    if (cdsVD_Pedido.active())
        cdsVD_Pedido.fieldByName(QStringLiteral("ID_Condicao_Pagamento"))->setRequired(tipo != 8 && tipo != 11);
    // Types 2 and 5 are the ones that refer to an exchange, so the caption, button and box appear
    // for them alone.
    const bool troca = tipo == 2 || tipo == 5;
    for (QWidget *w : std::initializer_list<QWidget *>{lblID_Troca, btn_Procura_Troca, edtTroca})
        w->setVisible(troca);
    Abrir_Itens_Pedido();
    const bool emissor = Campo_Pedido("ID_Responsavel_Emissao_PV") == frmMain->Entidade_Atual;
    // While the order is in status 1 the button is visible to anyone, but it responds only to the
    // user who issued the order.
    btnFinalizar->setVisible(!cdsVD_Pedido.isEmpty() && status == 1);
    btnFinalizar->setEnabled(emissor);
    Exibir_Botoes_de_Aprovacao();
    Exibir_Botao_Estimativa_de_Custo();
    Calcular_Totais_Pedido();
    Carregar_Descricoes_Pedido();
    // Anything other than S shows as unchecked. The text is trimmed because the column is of fixed
    // width and could carry blanks.
    ckboxLiberado_Expedicao->setChecked(
        cdsVD_Pedido.active() && cdsVD_Pedido.fieldByName(QStringLiteral("Liberado_para_Expedicao"))->asString().trimmed() == QLatin1String("S"));
    btnNotas_Fiscais->setVisible(status == 9 || status == 10);
    // The emptiness test comes first, so the customer query is not sent when there is no order.
    lbBloqueio_Credito->setVisible(!cdsVD_Pedido.isEmpty() && Verificar_Cliente_Bloqueado());
    // The three conditions run from cheapest to dearest: a form in browse, an order in status 9,
    // and then the user's right to return orders.
    btnDevolucao->setVisible(!Editando() && status == 9 && frmMain->Verificar_Comportamento_Entidade(kDevolver_PV, false));
    Exibir_Lucratividade_Esperada();
    Exibir_Liberacao_Valor_Minimo_Duplicata();
    Exibir_Prazo_Medio_Pagamento();
}

// Opens the order search as a dialog and takes the select it built from a property when it closes.
// A blank answer keeps the current select, so leaving the search without a choice just reloads the
// same list.
void TfrmVD_Pedido_Venda::btnFiltrarClick()
{
    QString sentenca;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Pedido_Venda"), this,
        [](QWidget &janela) {
            // Tells the search to return a select of whole order rows; the header dataset needs
            // the fields declared in the constructor.
            janela.setProperty("Flag_Grid", false);
            janela.setProperty("Flag_Select_Todos_Campos_Pedidos", true);
        },
        [&](QWidget &janela) { sentenca = janela.property("Sentenca_SQL").toString(); });
    if (!sentenca.trimmed().isEmpty())
        Sentenca_SQL_Atual = sentenca;
    Atualizar_Pedidos(false);
}

void TfrmVD_Pedido_Venda::dbgr_VD_Pedido_ItemDblClick()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty() || Editando())
        return;
    // An order without items passes item 0 to the item window, so a double click on an empty grid
    // still opens it.
    const qint64 item = cdsVD_Pedido_Item.isEmpty() ? 0 : cdsVD_Pedido_Item.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [&](QWidget &janela) {
        janela.setProperty("TIPO_PV", Campo_Pedido("ID_Tipo_Pedido_Venda"));
        janela.setProperty("ID_Pedido_Venda", Campo_Pedido("ID_Pedido_Venda"));
        janela.setProperty("ID_Pedido_Venda_Item", item);
        janela.setProperty("Criacao_de_PV_por_Cotacao", Criacao_de_PV_por_Cotacao);
        janela.setProperty("ID_Cotacao_Venda", ID_Cotacao_Venda_a_Vincular);
    });
    // The quotation applies to one opening of the item window. Clearing both members makes the
    // next double click an ordinary one, not tied to the quotation again.
    Criacao_de_PV_por_Cotacao = false;
    ID_Cotacao_Venda_a_Vincular = 0;
    // The item window may have changed the items and the order itself, so the header is read
    // again, which reloads the items and totals with it.
    Atualizar_Pedidos(false);
}

void TfrmVD_Pedido_Venda::dbgr_VD_Pedido_ItemTitleClick(vx::Field *Column)
{
    // Sorting by a clicked title replaces the initial order by item number. Calculated fields are
    // passed over, so the index is set on fields that come from the select.
    if (Column && !Column->isCalculated())
        cdsVD_Pedido_Item.setIndexFieldNames(Column->fieldName());
}

void TfrmVD_Pedido_Venda::btnNotas_FiscaisClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmNotas_Fiscais_Faturadas_Por_Pedido"), this,
                                        [&](QWidget &janela) { janela.setProperty("ID_Pedido_Venda", Campo_Pedido("ID_Pedido_Venda")); });
}

void TfrmVD_Pedido_Venda::btnConsulta_de_Saldos_em_EstoqueClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmSaldos_em_Estoque"), this,
                                        [](QWidget &janela) { janela.setProperty("Retorno_de_Lote", false); });
}

void TfrmVD_Pedido_Venda::btnCadastro_de_TerceirosClick()
{
    Abrir_Cadastro_Terceiro(cdsVD_Pedido.active() ? Campo_Pedido("ID_Terceiro") : 0);
}

// A user without behaviour 12 may open the delivery party when one of its representatives is among
// his own, or when it has none. For example, a party linked to 4 and 9 opens for a user whose list
// is "9, 12", and a party linked only to 4 gives the message.
void TfrmVD_Pedido_Venda::btnTerceiro_para_EntregaClick()
{
    const qint64 entrega = Campo_Pedido("ID_Terceiro_Entrega");
    if (entrega <= 0)
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(kTodos_os_Representantes, false)) {
        QStringList representantes;
        Reabrir_Tabela(cdsAuxiliar, QStringLiteral("Select ID_Representante  From PG_Terceiro_Representante  Where ID_Terceiro = ")
                                        + vx::sqlNumber(entrega));
        for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next())
            representantes << cdsAuxiliar.fieldByName(QStringLiteral("ID_Representante"))->asString();
        cdsAuxiliar.close();
        if (!representantes.isEmpty()) {
            // The linked list is used when it has content, and the single representative when it
            // is blank. Its parts are trimmed because the comparison below is between texts: " 12"
            // would not match "12". With neither, the list stays empty and nothing matches.
            QStringList meus;
            if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
                for (const QString &parte : frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    meus << parte.trimmed();
            } else if (frmMain->ID_Representante_Atual > 0) {
                meus << QString::number(frmMain->ID_Representante_Atual);
            }
            bool permitido = false;
            for (const QString &r : representantes)
                permitido = permitido || meus.contains(r);
            if (!permitido) {
                vx::information(kSemPermissaoTerceiroEntrega);
                return;
            }
        }
    }
    Abrir_Cadastro_Terceiro(entrega);
}

void TfrmVD_Pedido_Venda::btnMotivo_AlteracaoClick()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;
    const vx::Field *data = cdsVD_Pedido.fieldByName(QStringLiteral("Data_Alteracao_PV"));
    const QString motivo = cdsVD_Pedido.fieldByName(QStringLiteral("Motivo_Alteracao_PV"))->asString();
    // The message that nothing was recorded needs both the reason and the date to be missing. If
    // just one is there, the text below shows it and leaves the other blank.
    if (motivo.trimmed().isEmpty() && data->isNull()) {
        vx::information(QStringLiteral("Não há nenhuma alteração registrada para o Pedido de Venda!"));
        return;
    }
    // In this format mm is the month and nn the minutes, so the two must not be exchanged.
    const QString quando = data->isNull() ? QString() : vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), data->asDateTime());
    vx::information(QStringLiteral("Data: ") + quando + QStringLiteral("\rMotivo: ") + motivo);
}

void TfrmVD_Pedido_Venda::ckboxLiberado_ExpedicaoClick()
{
    // Writes only while an existing order is being edited. In browse or insert the click leaves
    // the dataset alone.
    if (cdsVD_Pedido.active() && Ds_padrao.state() == vx::DataSetState::Edit)
        cdsVD_Pedido.fieldByName(QStringLiteral("Liberado_para_Expedicao"))
            ->setAsString(ckboxLiberado_Expedicao->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

// Changes the buyer's commission on the server and not through the header dataset, so the form
// need not enter editing. It asks for confirmation, then for the new percentage, sends both the
// order's id and that figure as one XML command, and reloads if no refusal comes back.
void TfrmVD_Pedido_Venda::btnAlterar_Percentual_ComissaoClick()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;
    if (!vx::confirm(QStringLiteral("Confirma a alteração do Percentual de Comissão do Comprador?")))
        return;
    vx::Decimal percentual;
    // The prompt starts from the stored percentage, with null taken as 0. A false result ends the
    // operation before anything is sent.
    if (!Solicitar_Percentual_Comissao(this, decimalDe(cdsVD_Pedido.fieldByName(QStringLiteral("Perc_Comissao_Comprador_PV"))), true,
                                       percentual))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_percentual_comissao_comprador_vd_pedido"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo_Pedido("ID_Pedido_Venda")));
    Adicionar_Elemento_XML(comando, QStringLiteral("percentual_comissao_venda"), vx::xmlNumber(percentual));
    // An empty reply is done; otherwise the server's refusal is shown.
    const QString resposta = Enviar_Comando_SVD(Texto_Comando_XML(comando));
    QDomDocument xml;
    if (!resposta.trimmed().isEmpty() && Carregar_XML(xml, resposta)) {
        // After a refusal the method stops without reloading, since the order was not changed.
        if (const QString recusa = Mensagem_Rejeicao(xml); !recusa.isEmpty()) {
            vx::information(recusa);
            return;
        }
    }
    // The new percentage exists only in the database at this point; the reload brings it into the
    // header.
    Atualizar_Pedidos(false);
}

void TfrmVD_Pedido_Venda::Abrir_Cadastro_Terceiro(qint64 ID_Terceiro)
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [&](QWidget &janela) {
        // With no id above 0, no select is handed over and the register opens in its own default
        // way. Otherwise the select limits it to this one party of the current company.
        if (ID_Terceiro > 0)
            janela.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Empresa = %1    and ID_Terceiro = %2")
                                                         .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Terceiro)));
    });
}

// ---- Shared routines ----

qint64 TfrmVD_Pedido_Venda::Campo_Pedido(const char *Coluna) const
{
    // A closed dataset, an empty one and a null column all give 0. Callers can therefore compare
    // codes and build selects without checking the dataset first, but one that must tell null from
    // a stored 0 has to read the field itself.
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return 0;
    const vx::Field *f = cdsVD_Pedido.fieldByName(QString::fromLatin1(Coluna));
    return f->isNull() ? 0 : f->asInteger();
}

// Asks the database and not the loaded row, so a status changed by another user since the last
// reload is seen. Without a current order it returns 0 and sends no query.
int TfrmVD_Pedido_Venda::Retornar_Status_Pedido_Venda()
{
    const qint64 pedido = Campo_Pedido("ID_Pedido_Venda");
    if (pedido <= 0)
        return 0;
    const QString status = Select_Generico_Valor_SVD(
        QStringLiteral("Select IsNull(ID_Status_Pedido_Venda, 0)  From VD_Pedido  Where ID_Empresa = %1    and ID_Pedido_Venda = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(pedido)));
    return int(vx::strToIntDef(status.trimmed(), 0)); // an order no longer there: 0
}

// Reloads the header with the current select and tries to stay on the same order. An order that no
// longer meets the select, such as one that has left the pending statuses, cannot be located, and
// the first row becomes current instead.
void TfrmVD_Pedido_Venda::Atualizar_Pedidos(bool Ir_para_o_Ultimo)
{
    // The id has to be taken before the reopen, which replaces the rows and the cursor position.
    const qint64 atual = Campo_Pedido("ID_Pedido_Venda");
    Reabrindo_ = true;
    try {
        Reabrir_Tabela(cdsVD_Pedido, Sentenca_SQL_Atual);
        if (Ir_para_o_Ultimo)
            cdsVD_Pedido.last();
        else if (!cdsVD_Pedido.locate(QStringLiteral("ID_Pedido_Venda"), vx::Value(atual)))
            cdsVD_Pedido.first();
    } catch (...) {
        // Without this reset a failed reload would leave the flag set, and moving between orders
        // would no longer refresh anything for as long as the window lives.
        Reabrindo_ = false;
        throw;
    }
    Reabrindo_ = false;
    // The moves above were muted, so the refresh is run here once, on the final row.
    cdsVD_PedidoAfterScroll();
}

// Loads the items of the current order; without one the id is 0, so the previous order's items do
// not stay on screen. Items invoiced by piece replace quantity and unit under the same column
// names: 120 pieces weighing 3.5 appear as 120 PCS. The aliases must keep the names of the fields
// declared in the constructor, on which the grid and the totals rely.
void TfrmVD_Pedido_Venda::Abrir_Itens_Pedido()
{
    Reabrir_Tabela(cdsVD_Pedido_Item,
                   QStringLiteral("Select ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV,"
                                  " Case When Faturamento_por_Pecas = 'S' Then Qtde_Pecas_Item_PV Else Qtde_Total_Pedida_Item_PV End"
                                  " as Qtde_Total_Pedida_Item_PV,"
                                  " Case When Faturamento_por_Pecas = 'S' Then 'PCS' Else Codigo_Unidade_PV End as Codigo_Unidade_PV,"
                                  " Valor_Unitario_Item_PV, Valor_Total_PV, Codigo_Material_no_Cliente, Qtde_Total_Atendida_Item_PV,"
                                  " Data_Cancelamento_Item_PV, ID_Resp_Cancelamento_Item_PV, ID_Motivo_Cancel_Item_PV,"
                                  " Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV, ID_Status_Pedido_Item, ID_Produto,"
                                  " ID_Produto_Fat_Transferencia, Percentual_Comissao_Venda"
                                  "  From VD_Pedido_Item  Where ID_Pedido_Venda = ")
                       + vx::sqlNumber(Campo_Pedido("ID_Pedido_Venda")));
}

// Blanks the texts of the previous order, because the loader that refills them returns early when
// there is no order. It also hides the nine approval buttons, so a later step has to show the ones
// that apply.
void TfrmVD_Pedido_Venda::Limpar_Campos_Exibicao()
{
    for (QLineEdit *e : {edt_Status_Pedido, edtTroca, edtCondicaoPagamento, edtTipo_Pedido, edtRepresentante, edtTerceiro,
                         edtTerceiro_Entrega, edtRespEmissao, edtDataEmissao, edtRespAprovGerencia, edtDataAprovGerencia,
                         edtRespAprovCredito, edtDataAprovCredito, edtRespAprovDiretoria, edtDataAprovDiretoria})
        e->clear();
    Totais = {};
    for (vx::DBCalcEdit *e : {rxCalcTotalQtde, rxCalcValorTotal, rxCalcValorTotalGeral})
        e->setValue(vx::Decimal());
    for (QPushButton *b : {btnAprovGerencia, btnReprovar_Gerencia, btnRenegociar_Gerencia, btnAprovCredito, btnReprovar_Credito,
                           btnRenegociar_Credito, btnAprovDiretoria, btnReprovar_Diretoria, btnRenegociar_Diretoria})
        b->setVisible(false);
}

// Runs for each item row and treats null rates as zero. With a total of 1000, IPI of 10 %, a
// reduction of 20 % and ICMS of 18 %, the IPI is 100, the base factor 0.8 and the rate 0.18. The
// ICMS is then 1000 * 0.8 * 0.18 = 144, or 1100 * 0.8 * 0.18 = 158.40 when the IPI enters its
// base.
void TfrmVD_Pedido_Venda::Calcular_Impostos_Item(vx::ClientDataSet &Itens)
{
    const vx::Decimal cem(100);
    const vx::Decimal total = decimalDe(Itens.fieldByName(QStringLiteral("Valor_Total_PV")));
    const vx::Decimal ipi = decimalDe(Itens.fieldByName(QStringLiteral("Aliquota_IPI_Item_PV"))) * total / cem;
    const vx::Decimal base = vx::Decimal(1) - decimalDe(Itens.fieldByName(QStringLiteral("Reducao_ICMS_Item_PV"))) / cem;
    const vx::Decimal aliquota = decimalDe(Itens.fieldByName(QStringLiteral("Aliquota_ICMS_Item_PV"))) / cem;
    // Final consumers (destinations 2 and 3) pay ICMS on the value with IPI, except on transfers.
    const qint64 destino = Campo_Pedido("ID_Destino_Venda");
    const bool comIPI = (destino == 2 || destino == 3) && Campo_Pedido("ID_Tipo_Pedido_Venda") != 8;
    Itens.fieldByName(QStringLiteral("Valor_IPI"))->setAsDecimal(ipi);
    Itens.fieldByName(QStringLiteral("Valor_ICMS"))->setAsDecimal((comIPI ? total + ipi : total) * base * aliquota);
}

// Sums the loaded items into a local record, applies the adjustments that depend on the order, and
// only then copies the result to Totais and the boxes. The calculated tax fields must already be
// there, which is why the items are opened earlier in the refresh.
void TfrmVD_Pedido_Venda::Calcular_Totais_Pedido()
{
    TTotais_Pedido t;
    // The grid is detached during the loop, because walking the rows would otherwise make it
    // follow the cursor. It is attached again after the return to the first item, which becomes
    // the selected one.
    cdsVD_Pedido_Item.disableControls();
    for (cdsVD_Pedido_Item.first(); !cdsVD_Pedido_Item.eof(); cdsVD_Pedido_Item.next()) {
        // A piece count enters the quantity as it stands.
        t.Quantidade += decimalDe(cdsVD_Pedido_Item.fieldByName(QStringLiteral("Qtde_Total_Pedida_Item_PV")));
        t.Valor += decimalDe(cdsVD_Pedido_Item.fieldByName(QStringLiteral("Valor_Total_PV")));
        t.IPI += decimalDe(cdsVD_Pedido_Item.fieldByName(QStringLiteral("Valor_IPI")));
        t.ICMS += decimalDe(cdsVD_Pedido_Item.fieldByName(QStringLiteral("Valor_ICMS")));
    }
    cdsVD_Pedido_Item.first();
    cdsVD_Pedido_Item.enableControls();
    // IPI is added on top of the value, while ICMS is reported beside the grand total and not
    // added to it. With a value of 1000 and IPI of 100 the total is 1100, and for destination 5 it
    // becomes 1100 * 0.93 = 1023.
    t.Total_Geral = t.Valor + t.IPI;
    // Destination 5 (free trade zone) deducts 7 % from the grand total.
    if (Campo_Pedido("ID_Destino_Venda") == 5)
        t.Total_Geral = t.Total_Geral * vx::Decimal::fromString(u"0.93");
    // For orders issued from 2016 on, the ICMS summed from the items is replaced by the
    // destination state's figure when a final consumer is in another state. The date is tested
    // first, so older orders and those without a date cause no query. The grand total is already
    // fixed and does not change.
    const vx::Field *emissao = cdsVD_Pedido.active() && !cdsVD_Pedido.isEmpty() ? cdsVD_Pedido.fieldByName(QStringLiteral("Data_Emissao_PV")) : nullptr;
    if (emissao && !emissao->isNull() && emissao->asDateTime().date().year() >= 2016 && Verificar_Consumidor_Final_Interestadual())
        t.ICMS = Calcular_ICMS_Estado_Destino();
    Totais = t;
    rxCalcTotalQtde->setValue(t.Quantidade);
    rxCalcValorTotal->setValue(t.Valor);
    rxCalcValorIPI->setValue(t.IPI);
    rxCalcValorICMS->setValue(t.ICMS);
    rxCalcValorTotalGeral->setValue(t.Total_Geral);
}

// True when the order goes to destination 2 and the customer's state differs from that of the
// order's company. Other destinations return before any query. If company or customer is not
// found, the reply has too few columns and the answer is false.
bool TfrmVD_Pedido_Venda::Verificar_Consumidor_Final_Interestadual()
{
    if (Campo_Pedido("ID_Destino_Venda") != 2)
        return false;
    const Vetor_Dinamico_Padrao estados = Select_Generico_Linha_SVD(
        QStringLiteral("Select E.Codigo_Estado, T.Codigo_Estado  From PG_Empresa E, PG_Terceiro T"
                       "  Where E.ID_Empresa = %1    and T.ID_Terceiro = %2")
            .arg(vx::sqlNumber(Campo_Pedido("ID_Empresa")), vx::sqlNumber(Campo_Pedido("ID_Terceiro"))));
    return estados.size() >= 2 && estados[0].trimmed() != estados[1].trimmed();
}

// The ICMS at the customer's own state's internal rate plus each item's FCP share, on the
// value with IPI.
vx::Decimal TfrmVD_Pedido_Venda::Calcular_ICMS_Estado_Destino()
{
    // Origin and destination of the rate table are both joined to the customer's state, which is
    // how the internal rate is picked. An item of 1000 with IPI of 10 %, a rate of 18 % and FCP of
    // 2 % gives 1100 * 20 / 100 = 220. When no row matches, the sum is null and the result is
    // zero.
    const QString valor = Select_Generico_Valor_SVD(
        QStringLiteral("Select Sum((I.Valor_Total_PV * IsNull(I.Aliquota_IPI_Item_PV, 0) / 100 + I.Valor_Total_PV)"
                       " * (A.Aliquota_ICMS + IsNull(I.ICMS_Interest_Perc_FCP, 0)) / 100)"
                       "  From VD_Pedido_Item I, VD_Pedido P, PG_Terceiro T, PG_ICMS_Est_Orig_Est_Dest A"
                       "  Where I.ID_Pedido_Venda = %1    and P.ID_Pedido_Venda = I.ID_Pedido_Venda"
                       "    and T.ID_Terceiro = P.ID_Terceiro"
                       "    and A.ID_Pais_Origem = T.ID_Pais    and A.Codigo_Estado_Origem = T.Codigo_Estado"
                       "    and A.ID_Pais_Destino = T.ID_Pais    and A.Codigo_Estado_Destino = T.Codigo_Estado")
            .arg(vx::sqlNumber(Campo_Pedido("ID_Pedido_Venda"))));
    return vx::replyDecimal(valor.trimmed()).value_or(vx::Decimal());
}

// Fetches the names behind the header's ids in one request and spreads them over the boxes. It
// reads the ids from the loaded row, so it belongs after the header has settled on an order.
void TfrmVD_Pedido_Venda::Carregar_Descricoes_Pedido()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;
    const QString empresa = vx::sqlNumber(Campo_Pedido("ID_Empresa"));
    // A null id becomes 0 in the select, so the text stays valid SQL whichever columns the order
    // has filled.
    const auto n = [this](const char *coluna) { return vx::sqlNumber(Campo_Pedido(coluna)); };
    const qint64 tipo = Campo_Pedido("ID_Tipo_Pedido_Venda");
    // Types 3 to 5 are shown as a normal sale to those who may not issue them.
    const qint64 tipoExibido = !Permite_Emissao_de_Tipos_de_PV_Nao_Disponiveis && tipo >= 3 && tipo <= 5 ? 1 : tipo;
    const QString entidade = QStringLiteral("(Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %1)");
    const QString terceiro = QStringLiteral("(Select %1 From PG_Terceiro Where ID_Empresa = %2 and ID_Terceiro = %3)");
    // Thirteen separate inner selects form one row, so a name that is not found leaves its own
    // column null and does not remove the others. The three pieces get their arguments apart
    // because each numbers its places from %1. Within the second piece the seven values are filled
    // in one call, so the inserted selects are not searched again for placeholders.
    const Vetor_Dinamico_Padrao d = Select_Generico_Linha_SVD(
        QStringLiteral("Select (Select Descr_Status_Pedido_Venda From VD_Status_Pedido Where ID_Status_Pedido_Venda = %1),"
                       " (Select Descricao_Resu_Troca From PG_Troca Where ID_Troca = %2),"
                       " (Select Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento Where ID_Empresa = %3 and ID_Condicao_Pagamento = %4),"
                       " (Select Nome_Razao_Representante From PG_Representante Where ID_Empresa = %3 and ID_Representante = %5),")
                .arg(n("ID_Status_Pedido_Venda"), n("ID_Troca"), empresa, n("ID_Condicao_Pagamento"), n("ID_Representante"))
            + QStringLiteral(" %1, %2, %3, %4, %5, %6, %7,")
                  .arg(terceiro.arg(QStringLiteral("Nome_Fantasia"), empresa, n("ID_Terceiro")),
                       terceiro.arg(QStringLiteral("Nome_Fantasia"), empresa, n("ID_Terceiro_Entrega")),
                       entidade.arg(n("ID_Responsavel_Emissao_PV")), entidade.arg(n("ID_Resp_Aprovacao_Gerencia")),
                       entidade.arg(n("ID_Resp_Aprovacao_Credito")), entidade.arg(n("ID_Resp_Aprovacao_Diretoria")),
                       terceiro.arg(QStringLiteral("Cliente_de_Programacao"), empresa, n("ID_Terceiro")))
            + QStringLiteral(" (Select Nome_Fantasia_Empresa From PG_Empresa Where ID_Empresa = %1),"
                             " (Select Descricao_Tipo_Pedido_Venda From VD_Tipo_Pedido Where ID_Tipo_Pedido_Venda = %2)")
                  .arg(n("ID_Empresa_Fat_Transferencia"), vx::sqlNumber(tipoExibido)));
    const auto coluna = [&](int i) { return i < d.size() ? d[i].trimmed() : QString(); };
    // The position in this list is the column's position in the select: 0 is the status and 9 the
    // board approver. Columns 10 to 12, the programming flag, the invoicing company and the order
    // type, are read by number below. Adding a column in the middle means moving all that follow.
    const QList<QLineEdit *> destinos = {edt_Status_Pedido, edtTroca, edtCondicaoPagamento, edtRepresentante, edtTerceiro,
                                         edtTerceiro_Entrega, edtRespEmissao, edtRespAprovGerencia, edtRespAprovCredito, edtRespAprovDiretoria};
    for (int i = 0; i < destinos.size(); ++i)
        destinos[i]->setText(coluna(i));
    // The caption is set in both cases, text and colour, because the label keeps what the previous
    // order gave it.
    const bool programacao = coluna(10) == QLatin1String("S");
    lbCliente->setText(programacao ? QStringLiteral("Cliente de Programação") : QStringLiteral("Cliente"));
    colorirTexto(lbCliente, programacao ? QColor(Qt::red) : QColor(Qt::black));
    edtEmpresa_Fat_Transferencia->setText(coluna(11));
    edtTipo_Pedido->setText(coluna(12));
    // The status in its colour: waiting green, reproved maroon, approved purple.
    const qint64 status = Campo_Pedido("ID_Status_Pedido_Venda");
    QColor cor(Qt::black);
    if (status >= 2 && status <= 4)
        cor = QColor(0, 128, 0);
    else if (status >= 6 && status <= 8)
        cor = QColor(128, 0, 0);
    else if (status == 9)
        cor = QColor(128, 0, 128);
    colorirTexto(edt_Status_Pedido, cor);
    // A null date gives an empty box; otherwise the field's own text form is used.
    const auto data = [this](const char *coluna) {
        const vx::Field *f = cdsVD_Pedido.fieldByName(QString::fromLatin1(coluna));
        return f->isNull() ? QString() : f->asString();
    };
    edtDataEmissao->setText(data("Data_Emissao_PV"));
    edtDataAprovGerencia->setText(data("Data_Aprovacao_Gerencia"));
    edtDataAprovCredito->setText(data("Data_Aprovacao_Credito"));
    edtDataAprovDiretoria->setText(data("Data_Aprovacao_Diretoria"));
}

// Either flag is enough, a block on sales or one on production; the count is above 0 when the
// customer's row carries at least one of them.
bool TfrmVD_Pedido_Venda::Verificar_Cliente_Bloqueado()
{
    const QString n = Select_Generico_Valor_SVD(
        QStringLiteral("Select Count(*)  From PG_Terceiro  Where ID_Terceiro = %1    and (Bloqueado_Venda = 'S' or Bloqueado_Producao = 'S')")
            .arg(vx::sqlNumber(Campo_Pedido("ID_Terceiro"))));
    return vx::strToIntDef(n.trimmed(), 0) > 0;
}

// Counts only the row marked N, so a type that is available, or an order without a type, gives
// false.
bool TfrmVD_Pedido_Venda::Verificar_Tipo_PV_Nao_Disponivel()
{
    const QString n = Select_Generico_Valor_SVD(
        QStringLiteral("Select Count(*)  From VD_Tipo_Pedido  Where ID_Tipo_Pedido_Venda = %1    and Tipo_Pedido_Venda_Disponivel = 'N'")
            .arg(vx::sqlNumber(Campo_Pedido("ID_Tipo_Pedido_Venda"))));
    return vx::strToIntDef(n.trimmed(), 0) > 0;
}

// True when the customer has a grant for the order's destination in the order's company that has
// not run out. A grant without an expiry date stays valid, and one that expires today still
// counts, because the comparison includes the day itself.
bool TfrmVD_Pedido_Venda::Verificar_Destino_Venda_Disponivel()
{
    const QString n = Select_Generico_Valor_SVD(
        QStringLiteral("Select Count(*)  From PG_Destino_Venda_Terceiro  Where ID_Empresa = %1    and ID_Destino_Venda = %2"
                       "    and ID_Terceiro = %3    and (Data_Expiracao Is Null or Data_Expiracao >= %4)")
            .arg(vx::sqlNumber(Campo_Pedido("ID_Empresa")), vx::sqlNumber(Campo_Pedido("ID_Destino_Venda")),
                 vx::sqlNumber(Campo_Pedido("ID_Terceiro")), vx::sqlDate(vx::today())));
    return vx::strToIntDef(n.trimmed(), 0) > 0;
}

void TfrmVD_Pedido_Venda::Exibir_Lucratividade_Esperada()
{
    // Hidden before anything else, so that each early return below leaves the notice off and not
    // as the previous order had it.
    lblExistem_Itens_Abaixo_da_Lucratividade_Esperada->setVisible(false);
    const qint64 status = Campo_Pedido("ID_Status_Pedido_Venda");
    // Statuses 1 to 4, 9 and 10 qualify, and the order must already have a payment condition. For
    // the rest no command is sent to the server.
    if (!((status >= 1 && status <= 4) || status == 9 || status == 10) || Campo_Pedido("ID_Condicao_Pagamento") <= 0)
        return;
    const int usuario = frmMain->Entidade_Atual;
    // The notice is meant for those who deal with the order: its issuer, its management and board
    // approvers, and users entitled to approve at credit or board level. The comparisons with
    // loaded ids come first, so the behaviour is asked only when they all fail.
    const bool envolvido = Campo_Pedido("ID_Responsavel_Emissao_PV") == usuario || Campo_Pedido("ID_Resp_Aprovacao_Gerencia") == usuario
                           || Campo_Pedido("ID_Resp_Aprovacao_Diretoria") == usuario
                           || frmMain->Verificar_Comportamento_Entidade(kAprovar_Credito, false) || Permite_Aprovacao_PV_Nivel_Diretoria;
    if (!envolvido)
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo_Pedido("ID_Pedido_Venda")));
    const QString resposta = Enviar_Comando_SVD(Texto_Comando_XML(comando));
    QDomDocument xml;
    if (resposta.isEmpty() || !Carregar_XML(xml, resposta))
        return;
    // Only an explicit S shows the notice. A reply without the element reads as empty text and
    // leaves it hidden.
    lblExistem_Itens_Abaixo_da_Lucratividade_Esperada->setVisible(
        xml.documentElement().firstChildElement(QStringLiteral("existem_itens")).text().trimmed() == QLatin1String("S"));
}

// Shows the average term weighted by the share paid at each date. Half at 30 days and half at 60
// gives 30 * 50 / 100 + 60 * 50 / 100 = 45 days. A condition without instalments sums to null,
// which the select turns into 0.
void TfrmVD_Pedido_Venda::Exibir_Prazo_Medio_Pagamento()
{
    const qint64 condicao = Campo_Pedido("ID_Condicao_Pagamento");
    // Visibility is set in both directions, because the order shown before may have had no
    // condition and hidden the three controls.
    for (QWidget *w : std::initializer_list<QWidget *>{edtPrazo_Medio_Pagamento, lblPrazo_Medio_Pagamento, lblDias})
        w->setVisible(condicao > 0);
    if (condicao <= 0)
        return;
    const QString prazo = Select_Generico_Valor_Geral(
        QStringLiteral("Select IsNull(Sum(Qtde_Dias_Pagamento * Percentual_Pagamento / 100), 0)  From PG_Condicao_Pagamento_Item"
                       "  Where ID_Condicao_Pagamento = ")
        + vx::sqlNumber(condicao));
    edtPrazo_Medio_Pagamento->setText(vx::formatFloat(QStringLiteral("#0.##"), vx::replyDecimal(prazo.trimmed()).value_or(vx::Decimal())));
}

// ---- Display hook filled by the cost-view part ----

void registerWindows_UfrmVD_Pedido_Venda()
{
    vx::registerWindow<TfrmVD_Pedido_Venda>(QStringLiteral("TfrmVD_Pedido_Venda"));
}
