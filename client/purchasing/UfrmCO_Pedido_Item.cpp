/*
 * Maintains the item lines of one purchase order, a form over the order's rows in CO_Pedido_Item.
 * FormShow takes the order's id, status and type from window properties; these decide which rows
 * load, which controls open and which edits are refused. Insert and edit check them, let the base
 * class change the dataset state, then open controls and set required fields. Confirm compares the
 * row with a snapshot taken when editing began, writes a change notice if the order needs one,
 * saves, delivers it and has the server redo the totals. Liquidating and cancelling are XML
 * commands followed by a reload.
 */
#include "client/purchasing/UfrmCO_Pedido_Item.h"

#include "client/purchasing/Aviso_Pedido_Compra.h"
#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Window height for the compact layout. It is less than the rows need, which works only because
// Aplicar_Layout_Compacto also lifts the layout's size constraint and minimum height.
constexpr int kPCI_Altura_Compacta = 264;

// The base select of the list. FormShow stores it in Sentenca_SQL_Padrao, and Reabrir_no_Item runs
// it again after a save. Ordering by item number keeps the lines in the same sequence at each
// reload.
QString pciSelecao(int pedido)
{
    return QStringLiteral("Select *  From CO_Pedido_Item  Where ID_Pedido_Compra = ") + vx::sqlNumber(pedido)
           + QStringLiteral("  Order By ID_Pedido_Compra_Item");
}

// Gives the whole list the same state, so callers that open some controls and close others call it
// twice. It touches only the enabled flag; whether a field is required must be set on the field
// itself.
void pciHabilitar(std::initializer_list<QWidget *> controles, bool habilitar)
{
    for (QWidget *w : controles)
        w->setEnabled(habilitar);
}

} // namespace

// Builds in dependency order: the fields first, since the rows bind to the pointers they return,
// then the lookup lists, the rows, the handlers and finally the opening of the dataset. The
// order's id, type and status are not known yet, so whatever depends on them waits for FormShow.
TfrmCO_Pedido_Item::TfrmCO_Pedido_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Pedido_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Pedido"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Pedido_Item);
    // The item's fields in the order the required check names them.
    form.field({"ID_Pedido_Compra", "Pedido", FT::Integer, 0, vx::Hidden});
    auto *item = form.field({"ID_Pedido_Compra_Item", "Item", FT::Integer});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Cotacao", "Cotação", FT::Integer});
    form.field({"ID_Cotacao_Item", "Item Cotação", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Produto", "Produto", FT::Integer, 0, vx::Required});
    form.field({"Codigo_Unidade", "Unidade", FT::String, 3});
    // Declares a BCD field whose stored scale and display format are independent. Precision 18
    // with scale 3 leaves 15 digits before the decimal point. Preco_Pedido keeps six decimals but
    // shows two, so a stored 1.234567 appears as 1.23.
    const auto decimal = [&](const char *nome, const char *rotulo, int precisao, int escala, const char *formato, unsigned opcoes = 0) {
        vx::Field *f = form.field({nome, rotulo, FT::BCD, precisao, opcoes});
        f->setPrecision(precisao, escala);
        f->setDisplayFormat(QString::fromLatin1(formato));
        return f;
    };
    auto *quantidade = decimal("Quantidade_Pedido", "Quantidade", 18, 3, "##0.000", vx::Required);
    auto *preco = decimal("Preco_Pedido", "Preço", 18, 6, "##0.00", vx::Required);
    decimal("Qtde_Recebida_Pedido", "Qtde. Recebida", 18, 3, "##0.000");
    decimal("Valor_Recebido_Pedido", "Valor Recebido", 18, 2, "##0.00");
    // Required by default, as are quantity and price; FormShow lifts the three requirements for
    // order types 8 and 16.
    auto *previsao = form.field({"Data_Previsao_Entrega", "Previsão de Entrega", FT::DateTime, 0, vx::Required});
    previsao->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    auto *percDesconto = decimal("Perc_Desconto_Pedido", "Desconto %", 7, 3, "##0.00");
    auto *vlrDesconto = decimal("Vlr_Desconto_Pedido", "Valor Desconto", 18, 2, "##0.00");
    auto *descricao = form.field({"Descr_Compl_Item_PedCompra", "Descr. Compl. Item", FT::String, 200});
    auto *ipi = decimal("Aliquota_IPI_CO_Pedido", "% IPI", 6, 2, "##0.00");
    auto *icms = decimal("Aliquota_ICMS_CO_Pedido", "% ICMS", 6, 2, "##0.00");
    auto *reducao = decimal("Reducao_ICMS_CO_Pedido", "% Red. ICMS", 6, 2, "##0.00");
    auto *nrFornecedor = form.field({"Nr_Pedido_no_Fornecedor", "Nr. Pedido no Fornecedor", FT::String, 30});
    auto *status = form.field({"ID_CO_Status_Pedido_Item", "Status", FT::Integer});
    form.field({"ID_Despesa", "Despesa", FT::Integer});
    // Required for every order type. btnIncluirClick fills in the general cost centre when there
    // is one, because several types keep the search button closed and the user could not supply
    // it.
    form.field({"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, vx::Required});
    auto *op = form.field({"ID_Ordem_Producao", "O.P.", FT::Integer});
    form.field({"ID_Ordem_Producao_Processo", "Processo", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Ordem_Producao_Proc_Item", "Item Processo", FT::Integer, 0, vx::Hidden});
    form.field({"ID_OP_Proc_Item_Destino", "Destino", FT::Integer, 0, vx::Hidden});
    auto *reserva = form.field({"Efetuar_Reserva_Automatica", "Efetuar Reserva Automática na Entrada do Material", FT::String, 1});
    auto *revestimento = form.field({"Cod_Tipo_Revestimento", "Revestimento", FT::String, 10});
    auto *destino = form.field({"Destino_da_Compra", "Destino da Compra", FT::String, 100});
    auto *protetivo = form.field({"ID_Tipo_Protetivo", "Protetivo", FT::Integer});

    // ---- Creation: the user's behaviours and the lists of the combos ----
    Comportamento_Habilitar_Inclusao_Item_Pedido_Compra_Material_Produtivo =
        frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Incluir_Pedidos_de_Compra, false);
    // The right to liquidate or cancel an item comes in two versions, one for productive and one
    // for non-productive orders. Mostrar_Item_Atual picks the one that fits the order type. These
    // rights are read once, so a change to them shows only in a newly created window.
    Comportamento_Cancelar_ou_Liquidar_Item_Pedido_Compra_Mat_Produtivos = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Liquidar_Item_PC_Produtivo, false);
    Comportamento_Cancelar_ou_Liquidar_Item_Pedido_Compra_Mat_Improdutivos =
        frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Liquidar_Item_PC_Improdutivo, false);
    Comportamento_Alterar_Item_PC_Produtivo_Liquidado = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_Item_PC_Liquidado, false);
    // Governs more than the expense and the cost centre. With it, btnAlterarClick skips the step
    // that opens the descriptive controls of non-productive orders, and btnconfirmarClick lets a
    // liquidated item be saved without a change of quantity.
    Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_Despesa_ou_Centro_Custo, false);
    Abrir_Tabela(cdsCO_Status_Pedido_Item, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Pedido_Item"),
                 QStringLiteral("Select *  From CO_Status_Pedido_Item"));
    // The coating list is limited to the current company and loaded once here, unlike the status
    // and protective lists, which are read without a filter.
    Abrir_Tabela(cdsCQ_Tipo_Revestimento, QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Revestimento"),
                 QStringLiteral("Select Cod_Tipo_Revestimento  From CQ_Tipo_Revestimento  Where ID_Empresa = ")
                     + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("  Order By Cod_Tipo_Revestimento"));
    Abrir_Tabela(cdsCE_Tipo_Protetivo, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Protetivo"),
                 QStringLiteral("Select ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo  From CE_Tipo_Protetivo"));

    // ---- Form page ----
    auto l1 = form.row();
    // Read-only because btnIncluirClick assigns the number itself, and the window later uses it to
    // find the row again and to name the item in server commands.
    l1.edit(item, QStringLiteral("dbedtID_Pedido_Compra_Item"))->setReadOnly(true);
    dblkpID_CO_Status_Pedido_Item = l1.lookup(status, cdsCO_Status_Pedido_Item, QStringLiteral("ID_CO_Status_Pedido_Item"),
                                              QStringLiteral("Descr_CO_Status_Pedido_Item"), QStringLiteral("dblkpID_CO_Status_Pedido_Item"));
    // The user never picks the status: an insert sets it to 1, and liquidating or cancelling goes
    // through a server command, after which the row is read again.
    dblkpID_CO_Status_Pedido_Item->setEnabled(false);
    dbedtNr_Pedido_no_Fornecedor = l1.edit(nrFornecedor, QStringLiteral("dbedtNr_Pedido_no_Fornecedor"));
    dbdeData_Previsao_Entrega = l1.date(previsao, QStringLiteral("dbdeData_Previsao_Entrega"));
    l1.stretch();

    auto l2 = form.row();
    // This box is not bound to a field. Any code that changes ID_Produto must also set this text,
    // or the form shows the previous product; Texto_Produto and btnAlterarClick read it too. The
    // expense and cost centre boxes work the same way.
    edtProduto = Caixa_de_Nome(l2.layout(), QStringLiteral("Produto"), QStringLiteral("edtProduto"), 420);
    lblProduto = vx::captionLabel(edtProduto);
    btnProcura_Produto = Botao_de_Procura(l2.layout(), QStringLiteral("btnProcura_Produto"), QStringLiteral("Procurar Produto"));
    lblUnidade = l2.layout().label(QStringLiteral("lblUnidade"), QString());
    lblUnidade->setMinimumWidth(40);
    dblkpCod_Tipo_Revestimento = l2.lookup(revestimento, cdsCQ_Tipo_Revestimento, QStringLiteral("Cod_Tipo_Revestimento"),
                                           QStringLiteral("Cod_Tipo_Revestimento"), QStringLiteral("dblkpCod_Tipo_Revestimento"));
    dblkpID_Tipo_Protetivo = l2.lookup(protetivo, cdsCE_Tipo_Protetivo, QStringLiteral("ID_Tipo_Protetivo"),
                                       QStringLiteral("Sigla_Tipo_Protetivo;Descricao_Tipo_Protetivo"), QStringLiteral("dblkpID_Tipo_Protetivo"));
    l2.stretch();

    auto l3 = form.row();
    dbedtDescr_Compl_Item_PedCompra = l3.edit(descricao, QStringLiteral("dbedtDescr_Compl_Item_PedCompra"));
    dbedtDescr_Compl_Item_PedCompra->setFixedWidth(620);
    l3.stretch();

    auto l4 = form.row();
    dbcalcQuantidade_Pedido = l4.calc(quantidade, QStringLiteral("dbcalcQuantidade_Pedido"));
    dbcalcPreco_Pedido = l4.calc(preco, QStringLiteral("dbcalcPreco_Pedido"));
    dbcalcPerc_Desconto_Pedido = l4.calc(percDesconto, QStringLiteral("dbcalcPerc_Desconto_Pedido"));
    dbcalcVlr_Desconto_Pedido = l4.calc(vlrDesconto, QStringLiteral("dbcalcVlr_Desconto_Pedido"));
    l4.stretch();

    auto l5 = form.row();
    dbcalcAliquota_IPI_CO_Pedido = l5.calc(ipi, QStringLiteral("dbcalcAliquota_IPI_CO_Pedido"));
    dbcalcAliquota_ICMS_CO_Pedido = l5.calc(icms, QStringLiteral("dbcalcAliquota_ICMS_CO_Pedido"));
    dbcalcReducao_ICMS_CO_Pedido = l5.calc(reducao, QStringLiteral("dbcalcReducao_ICMS_CO_Pedido"));
    l5.stretch();

    auto l6 = form.row();
    edtDespesa = Caixa_de_Nome(l6.layout(), QStringLiteral("Despesa"), QStringLiteral("edtDespesa"), 260);
    btnProcura_Despesa = Botao_de_Procura(l6.layout(), QStringLiteral("btnProcura_Despesa"), QStringLiteral("Procurar Despesa"));
    edtCentro_Custo = Caixa_de_Nome(l6.layout(), QStringLiteral("Centro de Custo"), QStringLiteral("edtCentro_Custo"), 260);
    btnProcura_Centro_Custo = Botao_de_Procura(l6.layout(), QStringLiteral("btnProcura_Centro_Custo"), QStringLiteral("Procurar Centro de Custo"));
    l6.stretch();

    auto l7 = form.row();
    dbedtDestino_da_Compra = l7.edit(destino, QStringLiteral("dbedtDestino_da_Compra"));
    dbedtDestino_da_Compra->setFixedWidth(420);
    dbedtID_Ordem_Producao = l7.edit(op, QStringLiteral("dbedtID_Ordem_Producao"));
    dbedtID_Ordem_Producao->setReadOnly(true);
    // The caption is kept so that Mostrar_Item_Atual can hide it together with its edit when the
    // item has no production order.
    lblOrdem_Producao = vx::captionLabel(dbedtID_Ordem_Producao);
    lblOrdem_Producao->setObjectName(QStringLiteral("lblOrdem_Producao"));
    l7.stretch();

    auto l8 = form.row();
    dbchkEfetuar_Reserva_Automatica = l8.check(reserva, QStringLiteral("dbchkEfetuar_Reserva_Automatica"));
    // Both buttons are created for every order; Mostrar_Item_Atual decides for each row whether
    // they are visible.
    btnLiquidar = l8.layout().button(QStringLiteral("btnLiquidar"), QStringLiteral("Liquidar"), [this] { btnLiquidarClick(); });
    btnCancelar_Pedido_Item = l8.layout().button(QStringLiteral("btnCancelar_Pedido_Item"), QStringLiteral("Cancelar"),
                                                 [this] { btnCancelar_Pedido_ItemClick(); });
    l8.stretch();
    form.stretch();

    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    vx::onClick(btnProcura_Despesa, [this] { btnProcura_DespesaClick(); });
    vx::onClick(btnProcura_Centro_Custo, [this] { btnProcura_Centro_CustoClick(); });
    // The exit handlers run before the control writes its field: they write it first.
    for (vx::DBCalcEdit *c : {dbcalcPerc_Desconto_Pedido, dbcalcAliquota_IPI_CO_Pedido, dbcalcAliquota_ICMS_CO_Pedido, dbcalcReducao_ICMS_CO_Pedido})
        vx::onExit(c, [this, c] {
            // A commit that fails leaves the discount amount alone, so it is never worked out from
            // a value the field did not accept.
            if (c->commit())
                Calcular_Valor_Desconto();
        });
    // The opposite direction: an amount typed here gives the percentage. Both calculations hang on
    // leaving a control, so writing the partner field from code does not set off the reverse
    // calculation.
    vx::onExit(dbcalcVlr_Desconto_Pedido, [this] {
        if (dbcalcVlr_Desconto_Pedido->commit())
            Calcular_Perc_Desconto();
    });
    vx::onFocusIn(dbcalcPerc_Desconto_Pedido, [this] { Entrar_Perc_Desconto(); });
    // The name boxes and button visibility are not data-bound, so each move to another row has to
    // refresh them. The handler is set before Abrir_Cadastro opens the dataset below.
    cdsCO_Pedido_Item.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Item_Atual(); };

    Desabilitar_Edicao(true);
    Atalhos_Somente_Habilitados = true;
    Tabela_Padrao().setColumnLabels({{"ID_OrdProd_Processo", "Processo da OP"}, {"ID_OrdProd_Proc_Item", "Item do Processo da OP"}});
    // Opens the dataset on order 0 to have its structure ready. FormShow replaces this select once
    // it knows the real order.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido_Item"),
                   QStringLiteral("Select *  From CO_Pedido_Item  Where ID_Pedido_Compra = 0"));
}

// ---- Helpers ----

vx::Field *TfrmCO_Pedido_Item::Campo(const char *Nome) const
{
    // Callers use the result without testing it, so the name must be one of the fields declared in
    // the constructor.
    return cdsCO_Pedido_Item.fieldByName(QString::fromLatin1(Nome));
}

// Tests for an open dataset before asking whether it has rows. Code that must also work during an
// insert combines this with Editando().
bool TfrmCO_Pedido_Item::Existe_Item() const
{
    return cdsCO_Pedido_Item.active() && !cdsCO_Pedido_Item.isEmpty();
}

// Reads a number with null, or no current row, taken as 0. Tests such as "greater than 0"
// therefore treat a missing value and a zero alike, and the field is not looked up when there is
// no row.
double TfrmCO_Pedido_Item::Valor(const char *Nome) const
{
    const vx::Field *f = Existe_Item() || Editando() ? Campo(Nome) : nullptr;
    return f && !f->isNull() ? f->asFloat() : 0.0;
}

// The integer counterpart of Valor, used mostly for ids. A result of 0 stands for "none", which is
// why callers test ids with "> 0" and never need a separate null check.
int TfrmCO_Pedido_Item::Inteiro(const char *Nome) const
{
    const vx::Field *f = Existe_Item() || Editando() ? Campo(Nome) : nullptr;
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

// Decides by product group whether coating and protective apply: groups 4 and 13 do, which the
// messages in btnconfirmarClick call zinc-coated and galvalume. An id below 1 returns false
// without a query, so an item with no product counts as uncoated.
bool TfrmCO_Pedido_Item::Produto_Revestido(int ID_Produto) const
{
    if (ID_Produto < 1)
        return false;
    const int grupo = Retornar_Grupo_Produto(ID_Produto);
    return grupo == 4 || grupo == 13;
}

// Builds the product text for the change notice from the box on screen, not from the database, so
// Mostrar_Item_Atual or the product search must have filled it first. Missing parts leave their
// blanks: "Chapa" with coating "Z" and no protective gives "Chapa Z" and a trailing space.
QString TfrmCO_Pedido_Item::Texto_Produto() const
{
    const QString revestimento = Campo("Cod_Tipo_Revestimento")->asString().trimmed();
    const int protetivo = Inteiro("ID_Tipo_Protetivo");
    const QString sigla = protetivo > 0 ? Retornar_Sigla_Tipo_Protetivo(protetivo).trimmed() : QString();
    return edtProduto->text().trimmed() + QLatin1Char(' ') + revestimento + QLatin1Char(' ') + sigla;
}

// Copies the values that matter for a change notice. It runs twice for an edit: before it starts,
// to fill Valores_Atuais_Item, and at confirm, to see what differs. Both copies pass through the
// same conversions, so an untouched field compares equal.
TValores_Atuais_Item TfrmCO_Pedido_Item::Valores_do_Item() const
{
    TValores_Atuais_Item v;
    v.ID_Produto = Inteiro("ID_Produto");
    v.Descricao_Produto = Texto_Produto();
    v.Quantidade_Pedido = Valor("Quantidade_Pedido");
    v.Preco_Pedido = Valor("Preco_Pedido");
    const vx::Field *data = Campo("Data_Previsao_Entrega");
    // A null date becomes an invalid QDateTime. Two of these compare equal, so a date that was
    // empty and stays empty is not reported as a change.
    v.Data_Previsao_Entrega = data->isNull() ? QDateTime() : data->asDateTime();
    v.Aliquota_IPI_CO_Pedido = Valor("Aliquota_IPI_CO_Pedido");
    v.Aliquota_ICMS_CO_Pedido = Valor("Aliquota_ICMS_CO_Pedido");
    v.Perc_Desconto_Pedido = Valor("Perc_Desconto_Pedido");
    v.Vlr_Desconto_Pedido = Valor("Vlr_Desconto_Pedido");
    v.Descr_Compl_Item_PedCompra = Campo("Descr_Compl_Item_PedCompra")->asString();
    return v;
}

// Compares the snapshot with the current values field by field. The product counts by its id, not
// its text. Coating, protective, expense, cost centre and the supplier's order number are not
// compared, so changing just those produces no notice. The fields listed here must match those in
// Texto_Alteracoes_Item.
bool TfrmCO_Pedido_Item::Item_Difere(const TValores_Atuais_Item &Agora) const
{
    const TValores_Atuais_Item &a = Valores_Atuais_Item;
    return a.ID_Produto != Agora.ID_Produto || a.Quantidade_Pedido != Agora.Quantidade_Pedido || a.Preco_Pedido != Agora.Preco_Pedido
           || a.Data_Previsao_Entrega != Agora.Data_Previsao_Entrega || a.Aliquota_IPI_CO_Pedido != Agora.Aliquota_IPI_CO_Pedido
           || a.Aliquota_ICMS_CO_Pedido != Agora.Aliquota_ICMS_CO_Pedido || a.Perc_Desconto_Pedido != Agora.Perc_Desconto_Pedido
           || a.Vlr_Desconto_Pedido != Agora.Vlr_Desconto_Pedido || a.Descr_Compl_Item_PedCompra != Agora.Descr_Compl_Item_PedCompra;
}

// The editing controls off. At creation the supplier's order number, the delivery date and the
// description stay enabled (the data source does not edit by itself); after a confirm or a
// cancel they go off too. The destination is always open.
void TfrmCO_Pedido_Item::Desabilitar_Edicao(bool Criacao)
{
    // The IPI and ICMS rates are missing from this list because Mostrar_Item_Atual sets them from
    // the order type at every refresh.
    pciHabilitar({btnProcura_Produto, dblkpCod_Tipo_Revestimento, dblkpID_Tipo_Protetivo, dbcalcQuantidade_Pedido, dbcalcPreco_Pedido,
                  dbcalcPerc_Desconto_Pedido, dbcalcVlr_Desconto_Pedido, btnProcura_Despesa, btnProcura_Centro_Custo},
                 false);
    pciHabilitar({dbedtNr_Pedido_no_Fornecedor, dbdeData_Previsao_Entrega, dbedtDescr_Compl_Item_PedCompra}, Criacao);
    dbedtDestino_da_Compra->setEnabled(true);
}

// Coating and protective: enabled and required together, only for coated products.
void TfrmCO_Pedido_Item::Habilitar_Revestimento(bool Habilitar)
{
    dblkpCod_Tipo_Revestimento->setEnabled(Habilitar);
    dblkpID_Tipo_Protetivo->setEnabled(Habilitar);
    // The requirement belongs to the field, not to the row, so it outlasts the edit that set it.
    // That is why an insert first calls this with false: the last item may have been a coated
    // product.
    Campo("Cod_Tipo_Revestimento")->setRequired(Habilitar);
    Campo("ID_Tipo_Protetivo")->setRequired(Habilitar);
}

// Service orders edit only description, quantity, price, expense and cost centre.
void TfrmCO_Pedido_Item::Aplicar_Layout_Compacto()
{
    // Hides each control with its caption. Nothing in this class shows them again, so once an item
    // has been edited this way the window stays compact; the order type does not change while it
    // is open.
    for (QWidget *w : std::initializer_list<QWidget *>{lblProduto, edtProduto, btnProcura_Produto, lblUnidade, dblkpCod_Tipo_Revestimento,
                                                        dblkpID_Tipo_Protetivo, dbcalcAliquota_IPI_CO_Pedido, dbcalcAliquota_ICMS_CO_Pedido,
                                                        dbcalcReducao_ICMS_CO_Pedido, dbcalcPerc_Desconto_Pedido, dbcalcVlr_Desconto_Pedido}) {
        w->setVisible(false);
        // Not every widget in the list need have a caption, as lblUnidade is itself a label, so
        // the result is tested before use.
        if (QLabel *rotulo = vx::captionLabel(w))
            rotulo->setVisible(false);
    }
    // The form page scrolls: the window may be shorter than all its rows.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The minimum height must go first, because Qt does not let resize make a widget smaller than
    // its minimum.
    setMinimumHeight(0);
    resize(width(), kPCI_Altura_Compacta);
}

// ---- Show and display ----

void TfrmCO_Pedido_Item::FormShow()
{
    // Takes one opening parameter. If the caller did not set it, the variant is invalid and the
    // member keeps the value it had.
    const auto ler = [this](const char *nome, int &campo) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            campo = v.toInt();
    };
    ler("ID_Pedido_Compra", ID_Pedido_Compra);
    ler("ID_Pedido_Compra_Item", ID_Pedido_Compra_Item);
    ler("ID_Status_Pedido_Compra", ID_Status_Pedido_Compra);
    ler("ID_Tipo_Pedido_Compra", ID_Tipo_Pedido_Compra);
    ler("ID_Fornecedor", ID_Fornecedor);
    ler("ID_Responsavel_Aquisicao", ID_Responsavel_Aquisicao);
    vx::takeProperty(this, "Nome_Responsavel_Aquisicao", Nome_Responsavel_Aquisicao);
    TfrmPadraoCadastro::FormShow();
    // Complementary orders carry no quantity, price or delivery date.
    if (ID_Tipo_Pedido_Compra == 8 || ID_Tipo_Pedido_Compra == 16)
        for (const char *c : {"Quantidade_Pedido", "Preco_Pedido", "Data_Previsao_Entrega"})
            Campo(c)->setRequired(false);
    // Reabrir_no_Item relies on this stored statement, so it must be set for the real order before
    // any save can reload the list.
    Sentenca_SQL_Padrao = pciSelecao(ID_Pedido_Compra);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCO_Pedido_Item, Sentenca_SQL_Padrao);
    // An opener that names an item lands on it; with 0 the list stays where the reload left it.
    if (ID_Pedido_Compra_Item > 0)
        cdsCO_Pedido_Item.locate(QStringLiteral("ID_Pedido_Compra_Item"), vx::Value(qint64(ID_Pedido_Compra_Item)));
    // Called outright even though afterScroll does the same, because the buttons also depend on
    // the order's type and status, and locate need not move the cursor.
    Mostrar_Item_Atual();
}

// Brings everything that is not data-bound into line with the current row: names, button
// visibility and the controls that depend on order type. Insert, edit, cancel, delete and reload
// each finish by calling it, since the result also depends on whether the window is editing.
void TfrmCO_Pedido_Item::Mostrar_Item_Atual()
{
    // Stops a second pass if something during the refresh scrolls the dataset and fires
    // afterScroll again.
    if (Mostrando_)
        return;
    Mostrando_ = true;
    const bool linha = Existe_Item() || Editando();
    const int produto = linha ? Inteiro("ID_Produto") : 0;
    const int despesa = linha ? Inteiro("ID_Despesa") : 0;
    // One query fetches three names. Each is a subselect, so an id without a match yields an empty
    // value instead of losing the whole row: an item with an expense but no product still gets its
    // expense name. The single product argument fills both places marked %1.
    const Vetor_Dinamico_Padrao nomes = Select_Generico_Linha_Geral(
        QStringLiteral("Select (Select P.Descricao_Produto From CE_Produto P Where P.ID_Produto = %1),"
                       "       (Select P.Codigo_Unidade From CE_Produto P Where P.ID_Produto = %1),"
                       "       (Select D.Descricao_Despesa From PG_Despesa D Where D.ID_Despesa = %2)")
            .arg(vx::sqlNumber(produto), vx::sqlNumber(despesa)));
    edtProduto->setText(nomes.value(0).trimmed());
    lblUnidade->setText(nomes.value(1).trimmed());
    edtDespesa->setText(nomes.value(2).trimmed());
    const int cc = linha ? Inteiro("ID_Centro_Custo") : 0;
    edtCentro_Custo->setText(cc > 0 ? Retornar_Descricao_Centro_Custo(cc) : QString());

    const bool produtivo = Tipo_Item_Produtivo(ID_Tipo_Pedido_Compra);
    const bool pode = produtivo ? Comportamento_Cancelar_ou_Liquidar_Item_Pedido_Compra_Mat_Produtivos
                                : Comportamento_Cancelar_ou_Liquidar_Item_Pedido_Compra_Mat_Improdutivos;
    // Liquidating and cancelling are offered only for an approved order (status 3) whose item is
    // still pending (status 1). With the right held, order 3 and item 1 show both buttons; once
    // the item becomes 2 they vanish.
    const bool pendente = linha && ID_Status_Pedido_Compra == 3 && Inteiro("ID_CO_Status_Pedido_Item") == 1;
    btnLiquidar->setVisible(pode && pendente);
    btnCancelar_Pedido_Item->setVisible(pode && pendente);
    dbchkEfetuar_Reserva_Automatica->setVisible(ID_Tipo_Pedido_Compra >= 1 && ID_Tipo_Pedido_Compra <= 4);
    // Depends on the edit state, so the methods that start or end an edit must refresh afterwards,
    // or this box would keep its former state.
    dbchkEfetuar_Reserva_Automatica->setEnabled(Editando());
    // The test on the row comes first so that the field is not read when the list is empty.
    const bool comOP = linha && !Campo("ID_Ordem_Producao")->isNull();
    lblOrdem_Producao->setVisible(comOP);
    dbedtID_Ordem_Producao->setVisible(comOP);
    // The tax rates can be typed only for order type 7. For other types that take a product they
    // come from Buscar_Aliquotas.
    dbcalcAliquota_IPI_CO_Pedido->setEnabled(ID_Tipo_Pedido_Compra == 7);
    dbcalcAliquota_ICMS_CO_Pedido->setEnabled(ID_Tipo_Pedido_Compra == 7);
    Mostrando_ = false;
}

// ---- Insert, edit ----

void TfrmCO_Pedido_Item::btnIncluirClick()
{
    // The refusals run before the base insert, so a refused insert leaves the dataset untouched.
    // Only an order in status 1 takes new items.
    const int tipo = ID_Tipo_Pedido_Compra;
    if (tipo == 11) {
        vx::information(QStringLiteral("Pedido não pode ser alterado! Material em Beneficiador Externo!"));
        return;
    }
    if (ID_Status_Pedido_Compra != 1) {
        vx::information(QStringLiteral("Pedido em status que impede inclusão de novos itens!"));
        return;
    }
    if (Tipo_Sem_Novos_Itens(tipo)) {
        vx::information(QStringLiteral("Impossível realizar esta operação para este Tipo de Pedido!"));
        return;
    }
    // Finds the highest item number on the server. IsNull turns an order without items into 0, so
    // the first item gets number 1. With items 1, 2 and 5 the new one gets 6; gaps are not filled.
    const auto maior = [this] {
        return vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select IsNull(Max(ID_Pedido_Compra_Item), 0)  From CO_Pedido_Item"
                                                                        "  Where ID_Pedido_Compra = ")
                                                         + vx::sqlNumber(ID_Pedido_Compra))
                                   .trimmed(),
                               0);
    };
    const qint64 ultimo = maior();
    // Complementary orders hold a single item, so any existing number is enough to refuse.
    if ((tipo == 8 || tipo == 16) && ultimo > 0) {
        vx::information(QStringLiteral("Impossível inserir mais de 1 item em Pedidos de Compra Complementares de ICMS / IPI!!!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class may not have started the insert. Writing the defaults below needs a row in
    // insert state, so the method stops here otherwise.
    if (cdsCO_Pedido_Item.state() != vx::DataSetState::Insert)
        return;
    Campo("ID_Pedido_Compra")->setAsInteger(ID_Pedido_Compra);
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_CO_Status_Pedido_Item")->setAsInteger(1);
    Campo("Efetuar_Reserva_Automatica")->setAsString(QStringLiteral("N"));
    Campo("ID_Pedido_Compra_Item")->setAsInteger(ultimo + 1);
    // Without a general cost centre the field stays empty, and its required flag makes the user
    // choose one.
    const int geral = Retornar_Centro_Custo_Geral();
    if (geral > 0)
        Campo("ID_Centro_Custo")->setAsInteger(geral);
    // Closes everything first, so that each branch below needs to list only what its order type
    // may edit.
    Desabilitar_Edicao();
    Habilitar_Revestimento(false);
    if (tipo == 8) {
        pciHabilitar({dbedtNr_Pedido_no_Fornecedor, dbdeData_Previsao_Entrega}, false);
        pciHabilitar({btnProcura_Produto, dbedtDescr_Compl_Item_PedCompra}, true);
        Campo("ID_Produto")->setRequired(true);
    } else if (tipo == 16) {
        // Type 16 is described by text and expense instead of a product. The product requirement
        // moves to those two fields, and quantity and price are emptied.
        pciHabilitar({dbedtDescr_Compl_Item_PedCompra, btnProcura_Despesa, btnProcura_Centro_Custo}, true);
        for (const char *c : {"Quantidade_Pedido", "Preco_Pedido"})
            Campo(c)->clear();
        Campo("ID_Produto")->setRequired(false);
        Campo("Descr_Compl_Item_PedCompra")->setRequired(true);
        Campo("ID_Despesa")->setRequired(true);
    } else {
        pciHabilitar({dbedtNr_Pedido_no_Fornecedor, dbdeData_Previsao_Entrega, btnProcura_Produto, dbedtDescr_Compl_Item_PedCompra,
                      dbcalcQuantidade_Pedido, dbcalcPreco_Pedido, dbcalcPerc_Desconto_Pedido, dbcalcVlr_Desconto_Pedido},
                     true);
        Campo("ID_Produto")->setRequired(true);
        Campo("ID_Despesa")->setRequired(false);
    }
    Mostrar_Item_Atual();
}

void TfrmCO_Pedido_Item::btnAlterarClick()
{
    const int tipo = ID_Tipo_Pedido_Compra;
    const int status = ID_Status_Pedido_Compra;
    const bool produtivo = Tipo_Item_Produtivo(tipo);
    // Returns nothing, which lets each check show its message and leave the method in one
    // statement. The text is converted from UTF-8 because the messages carry accents.
    const auto recusar = [](const char *texto) {
        vx::information(QString::fromUtf8(texto));
        return;
    };
    if (!Existe_Item())
        return recusar("Impossível alterar um Item de Pedido de Compra inexistente!");
    // The checks run from general to specific. Order type 11, then rejected or cancelled, then
    // awaiting approval are refused for everybody; after that the user's rights decide.
    const int statusItem = Inteiro("ID_CO_Status_Pedido_Item");
    if (tipo == 11)
        return recusar("Pedido não pode ser alterado! Material em beneficiador externo!");
    if (status == 4 || status == 6 || statusItem == 3 || statusItem == 4)
        return recusar("Itens de Pedidos de Compra Reprovados ou Cancelados não podem ser alterados!");
    if (status == 2)
        return recusar("Pedidos de Compra Aguardando Aprovação não podem ser alterados!");
    // A liquidated item is judged here even when its order is still only approved. With order
    // status 3 and item status 2 this branch applies and the stricter rules for approved orders
    // further down are skipped.
    if (status == 5 || statusItem == 2) {
        if (produtivo && !Comportamento_Alterar_Item_PC_Produtivo_Liquidado)
            return recusar("Usuário não possui o comportamento que permite efetuar alterações em itens ou Pedidos de Compra Liquidados!");
        if (!produtivo && !Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo)
            return recusar("Não é permitido efetuar alterações em Pedidos de Compra Liquidados!");
    } else if (status == 1) {
        // In an order of status 1, only productive materials need the right; non-productive items
        // pass straight through.
        if (produtivo && !Comportamento_Habilitar_Inclusao_Item_Pedido_Compra_Material_Produtivo)
            return recusar("Usuário não possui o comportamento que permite efetuar alterações em itens ou Pedidos de Compra de Materiais "
                           "Produtivos!");
    } else if (status == 3) {
        if (!produtivo)
            return recusar("Alteração não permitida em Pedidos de Compra Aprovados de Materiais Improdutivos!");
        if (!Comportamento_Habilitar_Inclusao_Item_Pedido_Compra_Material_Produtivo)
            return recusar("Usuário não possui acesso a efetuar alterações em Pedidos de Compra Aprovados de Materiais Produtivos!");
    } else {
        return recusar("Alteração não permitida!");
    }

    // Must be taken before the base class starts the edit, while the row still holds the stored
    // values. Confirm measures every change and the rise or fall in quantity against it.
    Valores_Atuais_Item = Valores_do_Item();
    TfrmPadraoCadastro::btnAlterarClick();
    if (cdsCO_Pedido_Item.state() != vx::DataSetState::Edit)
        return;
    const bool b117 = Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo;
    if (produtivo) {
        pciHabilitar({dbedtNr_Pedido_no_Fornecedor, dbdeData_Previsao_Entrega, btnProcura_Produto, dbedtDescr_Compl_Item_PedCompra,
                      dbcalcQuantidade_Pedido},
                     true);
        Campo("ID_Produto")->setRequired(true);
        Habilitar_Revestimento(Produto_Revestido(Inteiro("ID_Produto")));
        // Price and discount are frozen once anything has been received. With 0 received they
        // open; with 0.5 received they stay closed, while the quantity can still be changed.
        const bool semRecebimento = Valor("Qtde_Recebida_Pedido") <= 0;
        pciHabilitar({dbcalcPreco_Pedido, dbcalcPerc_Desconto_Pedido, dbcalcVlr_Desconto_Pedido}, semRecebimento);
        btnProcura_Despesa->setEnabled(false);
        Campo("ID_Despesa")->setRequired(false);
        btnProcura_Centro_Custo->setEnabled(false);
    } else if (Tipo_Layout_Compacto(tipo)) {
        Aplicar_Layout_Compacto();
        Campo("ID_Produto")->setRequired(false);
        Campo("Descr_Compl_Item_PedCompra")->setRequired(true);
        if (!b117) {
            pciHabilitar({dbedtNr_Pedido_no_Fornecedor, dbdeData_Previsao_Entrega, dbedtDescr_Compl_Item_PedCompra}, true);
            pciHabilitar({btnProcura_Produto, dbcalcQuantidade_Pedido, dbcalcPreco_Pedido, dbcalcPerc_Desconto_Pedido, dbcalcVlr_Desconto_Pedido},
                         false);
        }
        // Service items are charged to an expense, so these two searches open whether or not the
        // user holds the special right.
        pciHabilitar({btnProcura_Despesa, btnProcura_Centro_Custo}, true);
        Campo("ID_Despesa")->setRequired(true);
    } else {
        // A complementary service order's item is a description with its expense, no product.
        Campo("ID_Produto")->setRequired(tipo != 16);
        Campo("Descr_Compl_Item_PedCompra")->setRequired(false);
        if (!b117) {
            pciHabilitar({dbedtNr_Pedido_no_Fornecedor, dbdeData_Previsao_Entrega, btnProcura_Produto, dbedtDescr_Compl_Item_PedCompra}, true);
            pciHabilitar({dbcalcQuantidade_Pedido, dbcalcPreco_Pedido, dbcalcPerc_Desconto_Pedido, dbcalcVlr_Desconto_Pedido}, false);
        }
        btnProcura_Centro_Custo->setEnabled(true);
        // An empty name box stands for an item without a product. Such an item must have an
        // expense, so the search opens and the field becomes required. With a product and the
        // special right, the expense search stays closed.
        const bool semProduto = edtProduto->text().trimmed().isEmpty();
        btnProcura_Despesa->setEnabled(!b117 || semProduto);
        Campo("ID_Despesa")->setRequired(semProduto);
    }
    Campo("ID_Centro_Custo")->setRequired(true);
    // Needed now that the dataset is in edit state: it opens the reservation box and hides or
    // shows the rest to match.
    Mostrar_Item_Atual();
}

// ---- Searches ----

void TfrmCO_Pedido_Item::btnProcura_ProdutoClick()
{
    if (!Editando())
        return;
    const int tipo = ID_Tipo_Pedido_Compra;
    bool escolhido = false;
    qint64 produto = 0;
    // The first callback sets up the search window, the second reads its result. Both use local
    // variables by reference, and the result is tested straight after, so this relies on open
    // returning only when the search has closed.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), this,
        [&](QWidget &janela) {
            janela.setProperty("Procura_Com_Grid", true);
            // The same search window serves both kinds of material; order types 1 to 4 and 7 see
            // productive products, the others non-productive ones.
            if ((tipo >= 1 && tipo <= 4) || tipo == 7)
                janela.setProperty("Somente_Materiais_Produtivos", true);
            else
                janela.setProperty("Somente_Materiais_Improdutivos", true);
        },
        [&](QWidget &janela) {
            escolhido = janela.property("Selecao_Efetuada").toBool();
            produto = janela.property("ID_Produto_Selecionado").toLongLong();
        });
    if (!escolhido || produto <= 0)
        return;
    // An item has either a product or an expense. Choosing a product therefore clears the expense
    // and closes its search, and btnProcura_DespesaClick refuses while a product is set.
    Campo("ID_Despesa")->clear();
    edtDespesa->clear();
    btnProcura_Despesa->setEnabled(false);
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select Descricao_Produto, Codigo_Unidade  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(produto));
    const auto limparRevestimento = [this] {
        Campo("Cod_Tipo_Revestimento")->clear();
        Campo("ID_Tipo_Protetivo")->clear();
    };
    if (Tipo_Produto_Completo(tipo)) {
        edtProduto->setText(linha.value(0).trimmed());
        Campo("ID_Produto")->setAsInteger(produto);
        Campo("Codigo_Unidade")->setAsString(linha.value(1).trimmed());
        lblUnidade->setText(linha.value(1).trimmed());
        // For an uncoated product, coating and protective are emptied before their controls close;
        // otherwise values from the former product would be saved where the user could no longer
        // reach them.
        const bool revestido = Produto_Revestido(int(produto));
        if (!revestido)
            limparRevestimento();
        Habilitar_Revestimento(revestido);
        Buscar_Aliquotas(int(produto));
        // These orders are always charged to the general cost centre, so the search closes and any
        // centre chosen before is replaced.
        btnProcura_Centro_Custo->setEnabled(false);
        Campo("ID_Centro_Custo")->setAsInteger(Retornar_Centro_Custo_Geral());
        dbcalcAliquota_IPI_CO_Pedido->setEnabled(tipo == 7);
        dbcalcAliquota_ICMS_CO_Pedido->setEnabled(tipo == 7);
    } else if (tipo == 8) {
        edtProduto->setText(linha.value(0).trimmed());
        Campo("ID_Produto")->setAsInteger(produto);
        limparRevestimento();
        Habilitar_Revestimento(false);
        btnProcura_Centro_Custo->setEnabled(false);
        Campo("ID_Centro_Custo")->setAsInteger(Retornar_Centro_Custo_Geral());
        // A complementary item names the product but has no quantity or price, so values already
        // typed are removed along with the requirement.
        for (const char *c : {"Quantidade_Pedido", "Preco_Pedido"}) {
            Campo(c)->clear();
            Campo(c)->setRequired(false);
        }
        Campo("Data_Previsao_Entrega")->setRequired(false);
    }
    // Read back from the field, since the branches above may have replaced the cost centre or left
    // it alone.
    edtCentro_Custo->setText(Retornar_Descricao_Centro_Custo(Inteiro("ID_Centro_Custo")));
}

// Asks the server for the tax rates of a purchase from the supplier to the current company, then
// copies them into the item. The entry type comes from the order type and the origin from the
// order itself, so the order must already be stored on the server.
void TfrmCO_Pedido_Item::Buscar_Aliquotas(int ID_Produto)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    // Turns missing or non-numeric text into "0", so the command always carries a number.
    const auto inteiro = [](const QString &texto) { return QString::number(vx::strToIntDef(texto.trimmed(), 0)); };
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(ID_Produto));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_origem"), QString::number(ID_Fornecedor));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_destino"), QString::number(Retornar_Terceiro_Empresa_Atual()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entrada_saida"),
                           inteiro(Select_Generico_Valor_Geral(
                               QStringLiteral("Select ID_Entrada_Saida_Padrao  From CO_Tipo_Pedido  Where ID_Empresa = %1    and ID_CO_Tipo_Pedido = %2")
                                   .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Tipo_Pedido_Compra)))));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_origem_compra"),
                           inteiro(Select_Generico_Valor_Geral(QStringLiteral("Select ID_Origem_Compra  From CO_Pedido  Where ID_Pedido_Compra = ")
                                                               + vx::sqlNumber(ID_Pedido_Compra))));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_Geral, comando);
    // A refusal is shown and the rates stay as they were; the chosen product is kept.
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    const QDomElement raiz = r.Xml.documentElement();
    // A rate of "0" keeps what the field holds (the previous product's rate).
    for (const auto &[elemento, campo] : {std::pair{"aliquota_icms", "Aliquota_ICMS_CO_Pedido"}, std::pair{"aliquota_ipi", "Aliquota_IPI_CO_Pedido"},
                                          std::pair{"perc_reducao_icms", "Reducao_ICMS_CO_Pedido"}}) {
        const QString texto = raiz.firstChildElement(QLatin1String(elemento)).text().trimmed();
        // The test is on the text, not the number: "0" is skipped, while "0.00" would be written
        // as zero.
        if (texto.isEmpty() || texto == QLatin1String("0"))
            continue;
        Campo(campo)->setAsDecimal(vx::strToDecimalDef(texto));
    }
}

void TfrmCO_Pedido_Item::btnProcura_DespesaClick()
{
    if (!Editando())
        return;
    // The other half of the rule that an item has a product or an expense, never both.
    if (!Campo("ID_Produto")->isNull()) {
        vx::information(QStringLiteral("Impossível selecionar conta de despesa! Há um produto selecionado!"));
        return;
    }
    const TEscolha_Compras despesa = Procurar_Despesa_Compras(this);
    if (despesa.ID <= 0)
        return;
    // The field stores the id and the unbound box shows the name, so both must be set together.
    Campo("ID_Despesa")->setAsInteger(despesa.ID);
    edtDespesa->setText(despesa.Descricao);
}

void TfrmCO_Pedido_Item::btnProcura_Centro_CustoClick()
{
    if (!Editando())
        return;
    const TEscolha_Compras cc = Procurar_Centro_Custo_Compras(this);
    if (cc.ID <= 0)
        return;
    Campo("ID_Centro_Custo")->setAsInteger(cc.ID);
    edtCentro_Custo->setText(cc.Descricao);
}

// ---- Discounts ----

void TfrmCO_Pedido_Item::Calcular_Valor_Desconto()
{
    // Works out the discount amount from the percentage on the full line value. For 10 units at
    // 25.00 with 4 percent: 10 * 25 * 4 / 100 = 10.00. If any of the three is zero or empty, the
    // amount stays as it is.
    if (!Editando())
        return;
    const double quantidade = Valor("Quantidade_Pedido");
    const double preco = Valor("Preco_Pedido");
    const double perc = Valor("Perc_Desconto_Pedido");
    if (quantidade > 0 && perc > 0 && preco > 0)
        Campo("Vlr_Desconto_Pedido")->setAsFloat(quantidade * preco * perc / 100.0);
}

// The reverse of Calcular_Valor_Desconto. An amount of 10.00 on 10 units at 25.00 gives 10 * 100 /
// 250 = 4 percent. Requiring quantity and price above zero also rules out a division by zero.
void TfrmCO_Pedido_Item::Calcular_Perc_Desconto()
{
    if (!Editando())
        return;
    const double quantidade = Valor("Quantidade_Pedido");
    const double preco = Valor("Preco_Pedido");
    const double valor = Valor("Vlr_Desconto_Pedido");
    if (valor > 0 && quantidade > 0 && preco > 0)
        Campo("Perc_Desconto_Pedido")->setAsFloat(valor * 100.0 / (preco * quantidade));
}

void TfrmCO_Pedido_Item::Entrar_Perc_Desconto()
{
    // Both quantity and price are needed for the calculation. If either is missing, the user is
    // told so and sent to the quantity before typing a percentage.
    if (!Editando() || (Valor("Quantidade_Pedido") > 0 && Valor("Preco_Pedido") > 0))
        return;
    vx::information(QStringLiteral("Informe Preço Unitário e Quantidade antes do desconto!"));
    dbcalcQuantidade_Pedido->setFocus();
}

// ---- Confirm, cancel ----

QString TfrmCO_Pedido_Item::Texto_Alteracoes_Item() const
{
    // Builds the body of the change notice, one line per changed field, from the edit snapshot and
    // the values on the form. It must run before the save and reload, and it tests the same fields
    // as Item_Difere, so a field added to one belongs in the other.
    const TValores_Atuais_Item &a = Valores_Atuais_Item;
    const TValores_Atuais_Item d = Valores_do_Item();
    QStringList linhas;
    // The decision rests on the full values, not on the formatted text. A price going from 1.231
    // to 1.232 therefore still gets a line, although both sides print as 1.23.
    const auto numero = [&](bool difere, const char *frase, int brancos, const char *formato, double antes, double depois) {
        if (difere)
            linhas << Linha_Alteracao(QString::fromUtf8(frase), vx::formatFloat(QString::fromLatin1(formato), antes), brancos,
                                      vx::formatFloat(QString::fromLatin1(formato), depois));
    };
    if (a.ID_Produto != d.ID_Produto)
        linhas << Linha_Alteracao(QStringLiteral("O Produto foi alterado de "), a.Descricao_Produto, 21, d.Descricao_Produto);
    numero(a.Quantidade_Pedido != d.Quantidade_Pedido, "A Quantidade foi alterada de ", 24, "0.000", a.Quantidade_Pedido, d.Quantidade_Pedido);
    numero(a.Preco_Pedido != d.Preco_Pedido, "O Preço Unitário foi alterado de ", 28, "#,##0.00", a.Preco_Pedido, d.Preco_Pedido);
    if (a.Data_Previsao_Entrega != d.Data_Previsao_Entrega) {
        // An invalid date prints as empty text, so setting a date for the first time shows nothing
        // as the former value.
        const auto data = [](const QDateTime &t) { return t.isValid() ? t.date().toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
        linhas << Linha_Alteracao(QStringLiteral("A Previsão de Entrega foi alterada de "), data(a.Data_Previsao_Entrega), 33,
                                  data(d.Data_Previsao_Entrega));
    }
    numero(a.Aliquota_IPI_CO_Pedido != d.Aliquota_IPI_CO_Pedido, "O %IPI foi alterado de ", 18, "0.00", a.Aliquota_IPI_CO_Pedido,
           d.Aliquota_IPI_CO_Pedido);
    numero(a.Aliquota_ICMS_CO_Pedido != d.Aliquota_ICMS_CO_Pedido, "O %ICMS foi alterado de ", 19, "0.00", a.Aliquota_ICMS_CO_Pedido,
           d.Aliquota_ICMS_CO_Pedido);
    numero(a.Perc_Desconto_Pedido != d.Perc_Desconto_Pedido, "O Desconto % foi alterado de ", 24, "0.00", a.Perc_Desconto_Pedido,
           d.Perc_Desconto_Pedido);
    numero(a.Vlr_Desconto_Pedido != d.Vlr_Desconto_Pedido, "O Valor de Desconto foi alterado de ", 31, "#,##0.00", a.Vlr_Desconto_Pedido,
           d.Vlr_Desconto_Pedido);
    if (a.Descr_Compl_Item_PedCompra != d.Descr_Compl_Item_PedCompra)
        linhas << Linha_Alteracao(QStringLiteral("A Descrição foi alterada de "), a.Descr_Compl_Item_PedCompra, 23, d.Descr_Compl_Item_PedCompra);
    return linhas.join(kQuebra_Aviso);
}

void TfrmCO_Pedido_Item::btnconfirmarClick()
{
    // The control being typed in has to be written to its field first; without that, the checks
    // below would judge the former value.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    const int produto = Inteiro("ID_Produto");
    // Repeats the coating requirement by product group instead of trusting the flags on the
    // fields, and trims the text so that blanks alone do not pass.
    if (Produto_Revestido(produto)) {
        if (Campo("Cod_Tipo_Revestimento")->asString().trimmed().isEmpty()) {
            vx::information(QStringLiteral("O Tipo de Revestimento deve ser informado para Produtos Zincados ou Galvalumes!"));
            return;
        }
        if (Campo("ID_Tipo_Protetivo")->isNull() || Campo("ID_Tipo_Protetivo")->asString().trimmed().isEmpty()) {
            vx::information(QStringLiteral("O Tipo de Protetivo deve ser informado para Produtos Zincados ou Galvalumes!"));
            return;
        }
    }
    if (ID_Tipo_Pedido_Compra == 15) {
        // One item linked to a quotation is enough for the whole order to count as quoted. Without
        // any, the price must be empty or zero, and its requirement is dropped so that the save
        // can go through.
        const bool deCotacao = vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Pedido_Item A, CO_Cotacao B"
                                                                                        "  Where B.ID_Cotacao = A.ID_Cotacao"
                                                                                        "    and A.ID_Pedido_Compra = ")
                                                                         + vx::sqlNumber(ID_Pedido_Compra))
                                                   .trimmed(),
                                               0)
                               > 0;
        if (!deCotacao) {
            if (Valor("Preco_Pedido") > 0) {
                vx::information(QStringLiteral("Não informar Preço para pedidos de beneficiamentos externos de materiais improdutivos sem cotação!"));
                return;
            }
            Campo("Preco_Pedido")->setRequired(false);
        }
    }
    const int item = Inteiro("ID_Pedido_Compra_Item");
    // Stays in its default state for an insert or when no notice is needed; the delivery further
    // down is called on it all the same.
    TAviso_Pedido_Compra aviso;
    bool liquidado = false;
    if (cdsCO_Pedido_Item.state() == vx::DataSetState::Edit) {
        liquidado = Inteiro("ID_CO_Status_Pedido_Item") == 2;
        // Compares quantities as whole thousandths, the scale of the field, so floating-point
        // noise does not count as a change: 2.5 becomes 2500, and 0.1 + 0.2 and 0.3 both become
        // 300.
        const auto tres = [](double v) { return qRound64(v * 1000.0); };
        // Without the special right, the quantity is the one reason to edit a liquidated item, so
        // a save that leaves it unchanged is refused.
        if (!Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo && liquidado
            && tres(Valor("Quantidade_Pedido")) == tres(Valores_Atuais_Item.Quantidade_Pedido)) {
            vx::information(QStringLiteral("Itens de Pedidos de Compra Liquidados, somente podem receber alterações na Quantidade Pedida!"));
            return;
        }
        // Only orders already approved (3) or liquidated (5) need a notice, and only when a
        // compared field differs.
        if (Item_Difere(Valores_do_Item()) && (ID_Status_Pedido_Compra == 3 || ID_Status_Pedido_Compra == 5)) {
            // A liquidated quantity may only grow: from 5 to 4 is refused here, while 5 to 6 goes
            // on to the notice.
            if (liquidado && Valor("Quantidade_Pedido") < Valores_Atuais_Item.Quantidade_Pedido) {
                vx::information(QStringLiteral("Quantidade do item informada deve ser maior do que anteriormente informada!"));
                return;
            }
            // Written before the save, delivered once the server took the change.
            aviso = Escrever_Aviso_Alteracao_Aprovada(this, ID_Pedido_Compra,
                                                      QStringLiteral("Alteração(ões) no Item ") + QString::number(item) + QStringLiteral(" :")
                                                          + kQuebra_Aviso + Texto_Alteracoes_Item(),
                                                      ID_Responsavel_Aquisicao, Nome_Responsavel_Aquisicao);
            // Without a written notice nothing is saved, and the row stays in edit so the user can
            // try again or cancel.
            if (!aviso.Escrito)
                return;
        }
        if (liquidado) {
            // A higher quantity is saved first and the server command follows, because the command
            // names only the order and the item and so depends on the stored row.
            if (Valor("Quantidade_Pedido") > Valores_Atuais_Item.Quantidade_Pedido) {
                TfrmPadraoCadastro::btnconfirmarClick();
                if (!Atualizacao_OK)
                    return;
                aviso.Entregar();
                QDomDocument comando;
                Criar_Raiz_XML(comando, QStringLiteral("alterar_co_pedido_item_liquidado"));
                Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(ID_Pedido_Compra));
                Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra_item"), QString::number(item));
                const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
                // The row is already saved at this point, so a refusal is only reported; totals
                // and list are brought up to date either way.
                if (!r.Aceito())
                    vx::information(r.Recusa);
                Atualizar_Totais();
                Reabrir_no_Item(item);
            }
            // Reached still in edit when the quantity was not raised, such as a change of expense
            // alone. After a successful save above, Editando() is false and this second save is
            // skipped.
            if (Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo && Editando()) {
                TfrmPadraoCadastro::btnconfirmarClick();
                if (Atualizacao_OK) {
                    aviso.Entregar();
                    Atualizar_Totais();
                }
            }
            if (!Editando())
                Desabilitar_Edicao();
            Mostrar_Item_Atual();
            return;
        }
    }
    // The usual path, for inserts and for edits of items that are not liquidated. If the save
    // fails, the controls stay open and nothing is delivered.
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    // Delivery waits for a successful save, so nobody is told of a change that was not stored. The
    // totals follow because the server works from the saved items.
    aviso.Entregar();
    Atualizar_Totais();
    Desabilitar_Edicao();
    Reabrir_no_Item(item);
}

void TfrmCO_Pedido_Item::btnCancelarClick()
{
    // The base class cancels first; the refresh afterwards then shows the restored row and its
    // names instead of the abandoned ones.
    TfrmPadraoCadastro::btnCancelarClick();
    Desabilitar_Edicao();
    Mostrar_Item_Atual();
}

// ---- Liquidate, cancel, delete ----

void TfrmCO_Pedido_Item::btnLiquidarClick()
{
    Liquidar_ou_Cancelar(true);
}

void TfrmCO_Pedido_Item::btnCancelar_Pedido_ItemClick()
{
    Liquidar_ou_Cancelar(false);
}

// Shared by both buttons, since the received quantity makes them exclusive. With 0 received an
// item can only be cancelled; with 3 of 10 received it can only be liquidated.
void TfrmCO_Pedido_Item::Liquidar_ou_Cancelar(bool Liquidar)
{
    // The command acts on the row stored on the server, so unsaved changes must be confirmed or
    // cancelled first.
    if (Editando()) {
        vx::information(QStringLiteral("O Item do Pedido de Compra não pode estar em modo de edição!"));
        return;
    }
    if (!Existe_Item())
        return;
    const double recebida = Valor("Qtde_Recebida_Pedido");
    if (Liquidar && recebida <= 0) {
        vx::information(QStringLiteral("Somente podem ser liquidados itens de pedidos que possuem quantidade recebida!"));
        return;
    }
    if (!Liquidar && recebida > 0) {
        vx::information(QStringLiteral("Somente podem ser cancelados itens de pedidos que NÃO possuem quantidade recebida!"));
        return;
    }
    if (Inteiro("ID_CO_Status_Pedido_Item") != 1) {
        vx::information(Liquidar ? QStringLiteral("Status do Item não permite a sua liquidação") : QStringLiteral("Status do Item impede o seu cancelamento"));
        return;
    }
    if (!vx::confirm(Liquidar ? QStringLiteral("Confirma liquidação do item?") : QStringLiteral("Confirma cancelamento do item?")))
        return;
    const int item = Inteiro("ID_Pedido_Compra_Item");
    QDomDocument comando;
    Criar_Raiz_XML(comando, Liquidar ? QStringLiteral("liquidar_item_co_pedido") : QStringLiteral("cancelar_item_co_pedido"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(ID_Pedido_Compra));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra_item"), QString::number(item));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    // Reports a refusal but still reloads, so the row shows the status the server now holds
    // whether or not the command was accepted.
    if (!r.Aceito())
        vx::information(r.Recusa);
    Reabrir_no_Item(item);
}

void TfrmCO_Pedido_Item::btnExcluirClick()
{
    // With no row there is nothing to check, and the fields cannot be read, so the base class
    // handles the click alone.
    if (!Existe_Item()) {
        TfrmPadraoCadastro::btnExcluirClick();
        return;
    }
    const auto recusar = [](const char *texto) { vx::information(QString::fromUtf8(texto)); };
    // An item that came from a quotation cannot be removed by itself; the user is directed to
    // delete the whole order.
    if (Inteiro("ID_Cotacao") > 0)
        return recusar("Não é permitida a exclusão de itens de Pedidos de Compra provenientes de uma Cotação, somente é permitida a "
                       "exclusão da Capa do Pedido!");
    if (ID_Tipo_Pedido_Compra == 11)
        return recusar("Pedido não pode ser excluído! Material em beneficiador externo!");
    if (Valor("Qtde_Recebida_Pedido") > 0)
        return recusar("Somente podem ser cancelados itens de pedidos que NÃO possuem quantidade recebida!");
    const int statusItem = Inteiro("ID_CO_Status_Pedido_Item");
    if (statusItem == 3 || statusItem == 4)
        return recusar("Item do Pedido em status que impede sua exclusão");
    // Deleting follows the same rule as inserting: the set of items can change only while the
    // order is in status 1.
    if (ID_Status_Pedido_Compra != 1)
        return recusar("Pedido em status que impede exclusão de itens!");
    TfrmPadraoCadastro::btnExcluirClick();
    // The totals are redone only after a real deletion. The refresh below runs in either case,
    // because the unbound boxes would otherwise keep the names of the deleted item.
    if (Atualizacao_OK)
        Atualizar_Totais();
    Mostrar_Item_Atual();
}

// ---- Routines ----

void TfrmCO_Pedido_Item::Atualizar_Totais()
{
    // Sends just the order's id and leaves the sums to the server, so it must come after the save
    // or deletion it is to take into account. A refusal is shown but does not undo that change.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_totais_co_pedido"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_compra"), QString::number(ID_Pedido_Compra));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, comando);
    if (!r.Aceito())
        vx::information(r.Recusa);
}

// The list opened again on the base select, standing on the item.
void TfrmCO_Pedido_Item::Reabrir_no_Item(int Item)
{
    Reabrir_Tabela(cdsCO_Pedido_Item, Sentenca_SQL_Padrao);
    // The row is found by item number because a reload does not keep the cursor. The refresh that
    // follows covers the case where locate does not move.
    cdsCO_Pedido_Item.locate(QStringLiteral("ID_Pedido_Compra_Item"), vx::Value(qint64(Item)));
    Mostrar_Item_Atual();
}

void registerWindows_UfrmCO_Pedido_Item()
{
    // Ties the class to the name by which the registry opens it, so this must have run before any
    // window asks for that name, and the text must match what callers use.
    vx::registerWindow<TfrmCO_Pedido_Item>(QStringLiteral("TfrmCO_Pedido_Item"));
}
