/*
 * Keeps the plans of one process of a production order: how much of the parent lot each plan takes
 * and which product it yields. FormShow takes the order and process keys from properties set by
 * the opener, and Recarregar_Planos then loads the plans and runs cdsPR_OP_Proc_ItemAfterScroll,
 * which refreshes the destinations, the descriptive texts and the cancel buttons of the current
 * plan. Including, altering, deleting and cancelling test permissions, process status, purchase
 * order and receipts before they touch data. After a successful change, the purchase order linked
 * to the process is brought in line through a server command. ID_Pedido_Compra_Processo and
 * ID_Status_Processo, read by Ler_Processo, drive most of these decisions, so they must be loaded
 * before a button handler runs.
 */
#include "client/production/UfrmPR_Ordem_Producao_Proc_Item.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace Plano_OP {

// Behaviour numbers handed to Verificar_Comportamento_Entidade, down to 140; they are keys of the
// permission data, so a changed value tests another right.
constexpr int kIncluir_Alterar_Excluir_OP = 170;
constexpr int kCancelar_Plano = 82;
constexpr int kAlterar_OP_em_Pedido_Compras = 49;
constexpr int kAlterar_com_Recebimento_Parcial = 168;
constexpr int kExceder_Limite_SubProduto = 64;
constexpr int kAlterar_Qualidade_na_Procura = 140;
// Status values as stored in the database: the process statuses that stop including and altering,
// then the order status that deleting requires.
constexpr int kProcesso_Concluido = 3;
constexpr int kProcesso_Cancelado = 4;
constexpr int kOrdem_Em_Aberto = 1;
// The same group is written as a literal 6 in the select of Verificar_Produto_Sucata, so both must
// change together.
constexpr int kGrupo_SubProduto = 6;

const QString kSemPermissao = QStringLiteral("Você não tem permissão para realizar esta ação!");

// Brings quantities to the three decimals of Quantidade_Proc_Item before they are compared, so
// that digits the field cannot hold do not decide a limit. Half to even gives 1.2345 -> 1.234 and
// 1.2355 -> 1.236.
vx::Decimal tres(const vx::Decimal &valor) { return valor.round(3, vx::Rounding::HalfEven); }

// Select results arrive as text; blank or non-numeric text becomes 0, which the callers treat as
// "none".
int inteiroDe(const QString &texto) { return int(vx::strToIntDef(texto.trimmed(), 0)); }

} // namespace Plano_OP

// ---- Creation ----

TfrmPR_Ordem_Producao_Proc_Item::TfrmPR_Ordem_Producao_Proc_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace Plano_OP;
    using vx::FieldType;
    setObjectName(QStringLiteral("frmPR_Ordem_Producao_Proc_Item"));
    setWindowTitle(QStringLiteral("Planos de Corte / Beneficiamento"));
    Atalhos_Somente_Habilitados = true;
    // The list is tied to one process by FormShow, so a free filter has no place here.
    btnFiltrar->setVisible(false);

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    // This button and the next one are shown or hidden for each plan by
    // cdsPR_OP_Proc_ItemAfterScroll.
    btnCancelar_Processo_OP_Item = bar.button(QStringLiteral("btnCancelar_Processo_OP_Item"), QStringLiteral("cancelar_processo_op"),
                                              QStringLiteral("Cancelar"), [this] { btnCancelar_Processo_OP_ItemClick(); });
    btnDados_Cancelamento = bar.button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("dados_cancelamento"),
                                       QStringLiteral("Dados do Cancelamento"), [this] { btnDados_CancelamentoClick(); });

    // ---- Fields, in the table's order ----
    auto form = Formulario(cdsPR_OP_Proc_Item);
    // The hidden required keys have no control on the form; cdsPR_OP_Proc_ItemAfterInsert must
    // fill them, or a new plan could not be saved.
    form.field({"ID_Ordem_Producao", "O.P.", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Ordem_Producao_Proc", "Processo", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *plano = form.field({"ID_Ordem_Producao_Proc_Item", "Plano", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *produto = form.field({"ID_Produto_Filho", "Produto Gerado", FieldType::Integer, 0, vx::Required});
    vx::Field *descricao = form.field({"Descricao_Plano_Corte", "Plano de Corte", FieldType::String, 0, vx::Required});
    vx::Field *quantidade = form.field({"Quantidade_Proc_Item", "Quantidade", FieldType::BCD, 18, vx::Required});
    // Three decimals here are the scale that tres() rounds to in the confirmation; a change of one
    // requires the other.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *unidade = form.field({"Codigo_Unidade", "Unid.", FieldType::FixedString, 3, vx::Required});
    vx::Field *pecas = form.field({"Qtde_Pecas_Proc_Item", "Peças/Rolos", FieldType::Integer});
    form.field({"ID_Pedido_Compra", "Pedido de Compra", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FieldType::Integer, 0, vx::Hidden});
    vx::Field *preco = form.field({"Preco_Unit_Proc_Item", "Preço Unitário", FieldType::BCD, 18});
    // The price keeps six decimals but shows two, so a stored 1.234567 appears as 1.23.
    preco->setPrecision(18, 6);
    preco->setDisplayFormat(QStringLiteral("####0.00"));
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FieldType::String, 100, vx::Hidden});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FieldType::DateTime, 0, vx::Hidden});
    form.field({"ID_Pedido_Compra_Item", "Item do Pedido de Compra", FieldType::Integer, 0, vx::Hidden});
    vx::Field *cuidados = form.field({"Cuidados_Proc_Item", "Cuidados", FieldType::String, 30});
    vx::Field *observacao = form.field({"Observacao_Proc_Item", "Observação", FieldType::String, 30});

    // ---- Form page ----
    const auto largura = [](QWidget *w, int letras) {
        // Sizes a control by the width of that many letters M in its own font, so the width
        // follows the font in use.
        w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString(letras, QLatin1Char('M'))));
    };
    // Returns the label so that its pointer can be kept: these captions are hidden and shown at
    // run time. The text is read as UTF-8 because captions may carry accents.
    const auto rotulo = [](vx::FormBuilder &b, const char *nome, const char *texto) {
        auto *l = b.add<QLabel>(QString::fromLatin1(nome), new QLabel(QString::fromUtf8(texto)));
        return l;
    };
    auto linha1 = form.row();
    // Never typed: the plan number is assigned when the row is inserted.
    linha1.edit(plano, QStringLiteral("dbedtID_Ordem_Producao_Proc_Item"))->setEnabled(false);
    dbedtDescricao_Plano_Corte = linha1.edit(descricao, QStringLiteral("dbedtDescricao_Plano_Corte"));
    largura(dbedtDescricao_Plano_Corte, 30);
    edtTipo_Processo = Caixa_Somente_Leitura(linha1.layout(), QStringLiteral("Tipo de Processo"), QStringLiteral("edtTipo_Processo"));
    linha1.stretch();

    auto linha2 = form.row();
    // The product and its unit are disabled for typing because both come together from the product
    // search; typing one alone could leave them in disagreement.
    linha2.edit(produto, QStringLiteral("dbedtID_Produto_Filho"))->setEnabled(false);
    edtDescr_Produto = linha2.layout().add<QLineEdit>(QStringLiteral("edtDescr_Produto"), nullptr, QStringLiteral("Descrição do Produto"));
    edtDescr_Produto->setReadOnly(true);
    largura(edtDescr_Produto, 36);
    btnBuscar_Produto = linha2.layout().add<QToolButton>(QStringLiteral("btnBuscar_Produto"), nullptr, QStringLiteral("Procurar Produto"));
    btnBuscar_Produto->setText(QStringLiteral("..."));
    vx::setHint(btnBuscar_Produto, QStringLiteral("Procurar Produto"));
    vx::onClick(btnBuscar_Produto, [this] { btnBuscar_ProdutoClick(); });
    linha2.edit(unidade, QStringLiteral("dbedtCodigo_Unidade"))->setEnabled(false);
    linha2.stretch();

    auto linha3 = form.row();
    RxDBCQuantidade = linha3.calc(quantidade, QStringLiteral("RxDBCQuantidade"));
    RxDBCQuantidade->setDisplayFormat(QStringLiteral("####0.000"));
    RxDBCQuantidade->setDotAsComma(true);
    dbedtQtde_Pecas = linha3.edit(pecas, QStringLiteral("dbedtQtde_Pecas"));
    // Built by hand instead of through linha3.edit, because FormShow must hide the caption along
    // with the price when no outside processor is involved.
    lblPreco_Unit = rotulo(linha3.layout(), "lblPreco_Unit", "Preço Unitário");
    dbedtPreco_Unit = linha3.layout().add<vx::DBEdit>(QStringLiteral("dbedtPreco_Unit"),
                                                      new vx::DBEdit(&Ds_padrao, QStringLiteral("Preco_Unit_Proc_Item")),
                                                      QStringLiteral("Preço Unitário"));
    linha3.stretch();

    auto linha4 = form.row();
    dbedtCuidados = linha4.edit(cuidados, QStringLiteral("dbedtCuidados"));
    largura(dbedtCuidados, 22);
    dbedtObservacao = linha4.edit(observacao, QStringLiteral("dbedtObservacao"));
    largura(dbedtObservacao, 22);
    linha4.stretch();

    auto linha5 = form.row();
    lblTerceiro = rotulo(linha5.layout(), "lblTerceiro", "Beneficiador Externo");
    edtTerceiro = linha5.layout().add<QLineEdit>(QStringLiteral("edtTerceiro"), nullptr, QStringLiteral("Beneficiador Externo"));
    edtTerceiro->setReadOnly(true);
    largura(edtTerceiro, 20);
    lblCancelado = rotulo(linha5.layout(), "lblCancelado", "Cancelado");
    lblCancelado->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    linha5.stretch();

    // ---- Destinations of the current plan ----
    vx::declareFields(cdsPR_OP_Proc_Item_Destino, {{"ID_OP_Proc_Item_Destino", "Nr.", FieldType::Integer},
                                                   {"Descricao_Tipo_Destino", "Tipo de Destino", FieldType::String, 50},
                                                   {"Descricao_do_Destino", "Detalhamento", FieldType::String, 100},
                                                   {"Lote_Filho", "Lote Gerado", FieldType::String, 12},
                                                   {"Descricao_Lote", "Descrição do Lote Gerado", FieldType::String, 100},
                                                   {"Qtde_OP_Proc_Item_Destino", "Quantidade", FieldType::BCD, 18},
                                                   {"Qtde_Pecas_OP_ProcItem_Destino", "Peças", FieldType::Integer}});
    // The declaration list above gives no scale, so the three decimals of the quantity are set
    // here.
    if (vx::Field *q = cdsPR_OP_Proc_Item_Destino.fieldByName(QStringLiteral("Qtde_OP_Proc_Item_Destino"))) {
        q->setPrecision(18, 3);
        q->setDisplayFormat(QStringLiteral("####0.000"));
    }
    dsPR_OP_Proc_Item_Destino.setDataSet(&cdsPR_OP_Proc_Item_Destino);
    gridDestinos = form.layout().add(QStringLiteral("gridDestinos"), new vx::DBGrid(&dsPR_OP_Proc_Item_Destino), QStringLiteral("Destinos"));
    // Destinations are only displayed here; a double click opens their own window for changes.
    gridDestinos->setReadOnly(true);
    gridDestinos->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDestinos->onDoubleClick = [this] { vx::guarded([this] { gridDestinosDblClick(); }); };

    // Both handlers are attached before the first opening, so they are already in place for
    // whatever events the dataset raises from then on.
    cdsPR_OP_Proc_Item.afterScroll = [this](vx::ClientDataSet &) { cdsPR_OP_Proc_ItemAfterScroll(); };
    cdsPR_OP_Proc_Item.afterInsert = [this](vx::ClientDataSet &) { cdsPR_OP_Proc_ItemAfterInsert(); };
    // Opens on order 0 because the real order is known only in FormShow, which replaces this
    // select with the one for the process.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item"),
                   QStringLiteral("Select *  From PR_Ordem_Producao_Proc_Item  Where ID_Ordem_Producao = 0"));

    // These two rights are read once for the life of the window, while the other behaviours are
    // asked for at each use.
    Permissao_Alterar_OP_em_Pedido_Compras = frmMain->Verificar_Comportamento_Entidade(kAlterar_OP_em_Pedido_Compras, false);
    Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial =
        frmMain->Verificar_Comportamento_Entidade(kAlterar_com_Recebimento_Parcial, false);
    // The search writes into the current row, so it stays off until an insertion or edit is in
    // progress.
    btnBuscar_Produto->setEnabled(false);
}

// Callers use the result without testing it, so the name must be one of the fields declared in the
// constructor.
vx::Field *TfrmPR_Ordem_Producao_Proc_Item::Campo(const char *nome) const
{
    return cdsPR_OP_Proc_Item.fieldByName(QString::fromLatin1(nome));
}

// Null reads as 0, which suits keys and counts here; where null has its own meaning, as with the
// price or the cancellation, the field itself is tested.
int TfrmPR_Ordem_Producao_Proc_Item::Inteiro(const char *nome) const
{
    const vx::Field *f = Campo(nome);
    return f->isNull() ? 0 : int(f->asInteger());
}

// Answers 0 when there is no current plan, and the handlers use that as their signal to stop.
int TfrmPR_Ordem_Producao_Proc_Item::Plano_Atual() const
{
    const vx::ClientDataSet &ds = cdsPR_OP_Proc_Item;
    // An empty dataset still counts while it is being edited, so the first plan of a process is
    // found during its insertion.
    if (!ds.active() || (ds.isEmpty() && !ds.isEditing()))
        return 0;
    return Inteiro("ID_Ordem_Producao_Proc_Item");
}

// A filled ID_Resp_Cancelamento is what marks a plan as cancelled; the maximum quantity select
// uses the same test to leave cancelled plans out. The plan number is checked first so that no
// field is read without a row.
bool TfrmPR_Ordem_Producao_Proc_Item::Plano_Cancelado() const
{
    return Plano_Atual() > 0 && !Campo("ID_Resp_Cancelamento")->isNull();
}

// Shows the refusal itself, so callers just return on false.
bool TfrmPR_Ordem_Producao_Proc_Item::Permissao_170()
{
    if (frmMain->Verificar_Comportamento_Entidade(Plano_OP::kIncluir_Alterar_Excluir_OP, false))
        return true;
    vx::information(Plano_OP::kSemPermissao);
    return false;
}

// Either right is enough to include, alter or cancel plans of a process that already has a
// purchase order; deleting is stricter and accepts only behaviour 49.
bool TfrmPR_Ordem_Producao_Proc_Item::Permissao_49_ou_168() const
{
    return Permissao_Alterar_OP_em_Pedido_Compras
           || Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial;
}

// ---- Activation ----

void TfrmPR_Ordem_Producao_Proc_Item::FormShow()
{
    // The inherited part runs first; the steps after it replace the select and the rows with those
    // of the process.
    TfrmPadraoCadastro::FormShow();
    // A property the opener did not set leaves the field as it was, so fields may also be assigned
    // directly before the window is shown.
    const auto ler = [this](const char *nome, int &campo) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            campo = v.toInt();
    };
    ler("ID_Ordem_Producao", ID_Ordem_Producao);
    ler("ID_Ordem_Producao_Proc", ID_Ordem_Producao_Proc);
    ler("ID_Ordem_Producao_Proc_Item_Selecionado", ID_Ordem_Producao_Proc_Item_Selecionado);
    ler("ID_Terceiro", ID_Terceiro);
    ler("ID_Tipo_Processo", ID_Tipo_Processo);
    // A third party above 0 means the process is done outside; only then do the processor and the
    // unit price make sense on the form.
    const bool externo = ID_Terceiro > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{lblTerceiro, edtTerceiro, lblPreco_Unit, dbedtPreco_Unit})
        w->setVisible(externo);
    Ler_Processo();
    // Has no order clause, because Recarregar_Planos appends one to Sentenca_SQL_Atual at each
    // opening; adding one here would produce two.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From PR_Ordem_Producao_Proc_Item  Where ID_Ordem_Producao = %1"
                                         "    and ID_Ordem_Producao_Proc = %2    and ID_Empresa = %3")
                              .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc),
                                   vx::sqlNumber(frmMain->Empresa_Atual));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Recarregar_Planos(ID_Ordem_Producao_Proc_Item_Selecionado);
}

// Refreshes the purchase order and status of the process from the server. Nulls and a missing row
// both end as 0, so 0 means "no purchase order" in every test of ID_Pedido_Compra_Processo.
void TfrmPR_Ordem_Producao_Proc_Item::Ler_Processo()
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SPR(
        QStringLiteral("Select IsNull(ID_Pedido_Compra, 0), IsNull(ID_Status_Processo, 0)  From PR_Ordem_Producao_Processo"
                       "  Where ID_Ordem_Producao = %1    and ID_Ordem_Producao_Proc = %2")
            .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc)));
    ID_Pedido_Compra_Processo = Plano_OP::inteiroDe(linha.value(0));
    ID_Status_Processo = Plano_OP::inteiroDe(linha.value(1));
}

// Reopens the list and returns to the given plan; with 0, or a plan that is no longer there, no
// particular row is sought.
void TfrmPR_Ordem_Producao_Proc_Item::Recarregar_Planos(int Plano)
{
    Reabrir_Tabela(cdsPR_OP_Proc_Item, Sentenca_SQL_Atual + QStringLiteral(" Order By ID_Ordem_Producao_Proc_Item"));
    if (Plano > 0)
        cdsPR_OP_Proc_Item.locate(QStringLiteral("ID_Ordem_Producao_Proc_Item"), vx::Value(qint64(Plano)));
    // Called explicitly so that the texts and buttons are right even when the reopening moved no
    // cursor, as with an empty list.
    cdsPR_OP_Proc_ItemAfterScroll();
}

// Rebuilds all that depends on the current plan. It runs on each scroll and is also called
// directly after saves, cancellations and deletions, so it must be repeatable and must not change
// plan data.
void TfrmPR_Ordem_Producao_Proc_Item::cdsPR_OP_Proc_ItemAfterScroll()
{
    // Before FormShow there is no order to query. During an insertion the row is not on the server
    // yet, and cdsPR_OP_Proc_ItemAfterInsert has already emptied the destinations and the product
    // text.
    if (ID_Ordem_Producao <= 0 || cdsPR_OP_Proc_Item.state() == vx::DataSetState::Insert)
        return;
    const int plano = Plano_Atual();
    const QString ordem = vx::sqlNumber(ID_Ordem_Producao);
    const QString processo = vx::sqlNumber(ID_Ordem_Producao_Proc);

    // 1. The destinations that have their child lot.
    Abrir_Tabela(
        cdsPR_OP_Proc_Item_Destino, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item_Destino"),
        QStringLiteral("Select A.ID_OP_Proc_Item_Destino, B.Descricao_Tipo_Destino,"
                       " Case A.ID_Tipo_Destino"
                       "   When 1 Then 'Pedido de Venda: ' + Cast(A.ID_Pedido_Venda as VarChar(10)) + '/'"
                       " + Cast(A.ID_Pedido_Venda_Item as VarChar(10)) + ' - Cliente: ' + IsNull(F.Nome_Fantasia, '')"
                       "   When 2 Then 'Próximo Processo: ' + IsNull(E.Descricao_Resumida_Processo, '')"
                       "   When 3 Then 'Produção para Estoque'"
                       "   Else '' End as Descricao_do_Destino,"
                       " %1 as Lote_Filho, C.Descricao_Lote, A.Qtde_OP_Proc_Item_Destino, A.Qtde_Pecas_OP_ProcItem_Destino"
                       "  From PR_Ordem_Producao_Proc_Item_Destino A"
                       "  Inner Join PR_Tipo_Destino B On B.ID_Tipo_Destino = A.ID_Tipo_Destino"
                       "  Inner Join CE_Lote C On C.ID_Empresa = A.ID_Empresa and C.Serie_Lote = A.Serie_Lote_Filho"
                       " and C.ID_Lote = A.ID_Lote_Filho"
                       "  Left Join VD_Pedido D On D.ID_Pedido_Venda = A.ID_Pedido_Venda"
                       "  Left Join PG_Terceiro F On F.ID_Terceiro = D.ID_Terceiro"
                       "  Left Join PR_Tipo_Processo E On E.ID_Tipo_Processo = A.ID_Tipo_Processo"
                       "  Where A.ID_Ordem_Producao = %2    and A.ID_Ordem_Producao_Processo = %3"
                       "    and A.ID_Ordem_Producao_Proc_Item = %4"
                       "  Order By A.ID_OP_Proc_Item_Destino")
            .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Filho"), QStringLiteral("A.ID_Lote_Filho")), ordem, processo,
                 vx::sqlNumber(plano)));

    // 2. The processor, the process type and the plan's product.
    const Vetor_Dinamico_Padrao nomes = Select_Generico_Linha_SPR(
        QStringLiteral("Select (Select T.Nome_Fantasia From PG_Terceiro T Where T.ID_Terceiro = %1),"
                       " (Select P.Descricao_Resumida_Processo From PR_Tipo_Processo P Where P.ID_Tipo_Processo = %2),"
                       " (Select R.Descricao_Produto From CE_Produto R Where R.ID_Produto = %3)"
                       "  From PR_Ordem_Producao_Processo A  Where A.ID_Ordem_Producao = %4    and A.ID_Ordem_Producao_Proc = %5")
            .arg(vx::sqlNumber(ID_Terceiro), vx::sqlNumber(ID_Tipo_Processo), vx::sqlNumber(plano > 0 ? Inteiro("ID_Produto_Filho") : 0),
                 ordem, processo));
    // Each name comes from its own subselect, so a missing processor or product leaves only its
    // own text blank and does not lose the others.
    edtTerceiro->setText(nomes.value(0).trimmed());
    edtTipo_Processo->setText(nomes.value(1).trimmed());
    edtDescr_Produto->setText(nomes.value(2).trimmed());

    // 3. The cancel button.
    const bool cancelado = Plano_Cancelado();
    // First way to allow cancelling: the process is cancellable, the user has behaviour 82 and the
    // order is no longer open. The plan test stands first so that an empty list costs no server
    // queries.
    bool cancelavel = plano > 0 && Verificar_Processo_Cancelavel(ID_Ordem_Producao, ID_Ordem_Producao_Proc)
                      && frmMain->Verificar_Comportamento_Entidade(Plano_OP::kCancelar_Plano, false)
                      && Retornar_Status_Ordem_Producao(ID_Ordem_Producao) != Plano_OP::kOrdem_Em_Aberto && !cancelado;
    // Second way, for a process with a purchase order: this plan has no receipt and the user holds
    // behaviour 49 or 168. The process is read again because its purchase order may have been
    // created since the window opened.
    if (!cancelavel && plano > 0) {
        Ler_Processo();
        cancelavel = ID_Pedido_Compra_Processo > 0
                     && !Verificar_Recebimento_Item_Processo_OP(ID_Ordem_Producao, ID_Ordem_Producao_Proc, plano)
                     && Permissao_49_ou_168() && !cancelado;
    }
    btnCancelar_Processo_OP_Item->setVisible(cancelavel);

    // 4. The cancellation mark.
    lblCancelado->setVisible(cancelado);
    // Cancellation data exists only for a cancelled plan, so the button follows the red mark.
    btnDados_Cancelamento->setVisible(cancelado);
}

// ---- Include, edit ----

void TfrmPR_Ordem_Producao_Proc_Item::btnIncluirClick()
{
    using namespace Plano_OP;
    // The tests go from the general right to the state of the process, and each refusal leaves
    // before any control or row is changed.
    if (!Permissao_170())
        return;
    if (ID_Status_Processo == kProcesso_Concluido || ID_Status_Processo == kProcesso_Cancelado) {
        vx::information(QStringLiteral("Inclusão não permitida! Processo já concluído ou cancelado!"));
        return;
    }
    // Once a purchase order exists, a new plan changes what was ordered outside, hence the
    // additional right.
    if (ID_Pedido_Compra_Processo > 0 && !Permissao_49_ou_168()) {
        vx::information(QStringLiteral("Alteração não permitida! Material em beneficiador externo!"));
        return;
    }
    // Without a purchase order, receipts for the process close it to new plans; with one, the
    // right tested above decides instead.
    if (ID_Pedido_Compra_Processo == 0 && Verificar_Recebimento_Processo_OP(ID_Ordem_Producao, ID_Ordem_Producao_Proc)) {
        vx::information(QStringLiteral("Inclusão não permitida! Processo vinculado a Recebimento!!!"));
        return;
    }
    // Clears the mark of an earlier restricted edit; left on, the confirmation would send only a
    // price instead of updating the whole purchase order.
    Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra = false;
    TfrmPadraoCadastro::btnIncluirClick();
    // The new plan has no saved row for a destination to belong to, so the grid is off until the
    // edit ends.
    gridDestinos->setEnabled(false);
    btnBuscar_Produto->setEnabled(true);
    dbedtDescricao_Plano_Corte->setFocus();
}

// Fills the keys and suggestions of a new plan. The number must be set before the maximum quantity
// is computed, because that select leaves out the plan with the current number.
void TfrmPR_Ordem_Producao_Proc_Item::cdsPR_OP_Proc_ItemAfterInsert()
{
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Ordem_Producao")->setAsInteger(ID_Ordem_Producao);
    Campo("ID_Ordem_Producao_Proc")->setAsInteger(ID_Ordem_Producao_Proc);
    // Numbers run within the process, and cancelled plans count too: with plans 1, 2 and 5 the
    // next is 6, and the first plan of a process gets 1.
    Abrir_Tabela(cdsMax_Auxiliar, QStringLiteral("SPR"), QStringLiteral("dspMax_Auxiliar"),
                 QStringLiteral("Select IsNull(Max(ID_Ordem_Producao_Proc_Item), 0) as Maximo  From PR_Ordem_Producao_Proc_Item"
                                "  Where ID_Ordem_Producao = %1    and ID_Ordem_Producao_Proc = %2")
                     .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc)));
    const vx::Field *maximo = cdsMax_Auxiliar.isEmpty() ? nullptr : cdsMax_Auxiliar.fieldByName(QStringLiteral("Maximo"));
    Campo("ID_Ordem_Producao_Proc_Item")->setAsInteger((maximo && !maximo->isNull() ? maximo->asInteger() : 0) + 1);
    Calcular_Qtde_Maxima_Permitida();
    // Suggests all that the parent lot still has for plans; the user lowers it when the lot is to
    // be split.
    Campo("Quantidade_Proc_Item")->setAsDecimal(Qtde_Maxima_Permitida);
    // The scroll handler does nothing during an insertion, so the previous plan's product text and
    // destinations would otherwise stay on screen.
    edtDescr_Produto->clear();
    cdsPR_OP_Proc_Item_Destino.close();
}

// The flags are positional, in the order of the parameters; a restricted edit switches fields off
// and Fim_da_Edicao must switch them back on.
void TfrmPR_Ordem_Producao_Proc_Item::Campos_da_Edicao(bool Descricao, bool Quantidade, bool Pecas, bool Produto, bool Cuidados,
                                                       bool Preco)
{
    dbedtDescricao_Plano_Corte->setEnabled(Descricao);
    RxDBCQuantidade->setEnabled(Quantidade);
    dbedtQtde_Pecas->setEnabled(Pecas);
    btnBuscar_Produto->setEnabled(Produto);
    dbedtCuidados->setEnabled(Cuidados);
    dbedtPreco_Unit->setEnabled(Preco);
}

// Decides between a full and a restricted edit from the purchase order and the receipts, sets the
// controls for it and then starts the inherited edit.
void TfrmPR_Ordem_Producao_Proc_Item::btnAlterarClick()
{
    using namespace Plano_OP;
    if (!Permissao_170())
        return;
    // Each edit starts as a full one; only the branches for received material below turn the
    // restriction on.
    Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra = false;
    const int plano = Plano_Atual();
    if (plano == 0)
        return;
    // The status is the one from the latest Ler_Processo, not a fresh query.
    if (ID_Status_Processo == kProcesso_Concluido || ID_Status_Processo == kProcesso_Cancelado) {
        vx::information(QStringLiteral("Alteração não permitida! Processo já concluído ou cancelado!"));
        return;
    }
    // Receipts exist for the process though it has no purchase order: a plan that was itself
    // received is closed, and the others open with the price alone enabled.
    if (ID_Pedido_Compra_Processo == 0 && Verificar_Recebimento_Processo_OP(ID_Ordem_Producao, ID_Ordem_Producao_Proc)) {
        if (Verificar_Recebimento_Item_Processo_OP(ID_Ordem_Producao, ID_Ordem_Producao_Proc, plano)) {
            vx::information(QStringLiteral("Alteração não permitida! Processo/Item vinculado a Recebimento!!!"));
            return;
        }
        // Asked before any control is disabled, so a refusal needs nothing restored.
        if (!vx::confirm(QStringLiteral("Apenas o Preço Unitário do Pedido de Compra será alterado. Confirma a Operação?")))
            return;
        Campos_da_Edicao(false, false, false, false, false, true);
        Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra = true;
    }
    if (ID_Pedido_Compra_Processo > 0) {
        if (!Permissao_49_ou_168()) {
            vx::information(QStringLiteral("Alteração não Permitida! Material em Beneficiador Externo!"));
            return;
        }
        // A plan already received in part can still change in quantity and pieces; the price opens
        // only with behaviour 168, as 49 alone does not cover it.
        if (Verificar_Recebimento_Item_Processo_OP(ID_Ordem_Producao, ID_Ordem_Producao_Proc, plano)) {
            if (!vx::confirm(QStringLiteral("Este Processo/Pedido de Compra já foi parcialmente recebido! Você possui um comportamento "
                                            "específico que possibilita a alteração do mesmo. Deseja continuar?")))
                return;
            const bool com168 = Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial;
            Campos_da_Edicao(false, true, true, false, false, com168);
            Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra = true;
        }
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // The inherited edit may not have started; the fields disabled above must then be enabled
    // again, or the next edit would begin with them locked.
    if (!Editando()) {
        Fim_da_Edicao();
        return;
    }
    gridDestinos->setEnabled(false);
    Solicitacao_Alterar = true;
    // Set after the inherited click: another product is allowed only in a full edit, not for a
    // plan restricted by receipts.
    btnBuscar_Produto->setEnabled(!Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra);
    // The limit is that of this plan, so its own saved quantity is not counted against it.
    Calcular_Qtde_Maxima_Permitida();
}

// Returns the controls to their normal state after a save, a cancelled edit or an edit that never
// started. The restriction flag is not cleared here; the callers do it, because the confirmation
// still has work that follows from it.
void TfrmPR_Ordem_Producao_Proc_Item::Fim_da_Edicao()
{
    Campos_da_Edicao(true, true, true, false, true, true);
    gridDestinos->setEnabled(true);
    Solicitacao_Alterar = false;
}

// ---- Product search ----

void TfrmPR_Ordem_Producao_Proc_Item::btnBuscar_ProdutoClick()
{
    using namespace Plano_OP;
    // The chosen product is written into the row, which needs an insertion or edit in progress.
    if (!Editando())
        return;
    const QString ordem = vx::sqlNumber(ID_Ordem_Producao);
    const QString processo = vx::sqlNumber(ID_Ordem_Producao_Proc);
    // The parent lot as the suggestion (the search's own layout of a suggestion row), then its group.
    const Vetor_Dinamico_Padrao lote = Select_Generico_Linha_SPR(
        QStringLiteral("Select C.ID_Tipo_Produto, B.Espessura_Lote, B.Largura_Lote, B.Comprimento_Lote, B.Base_Lote, B.Aba_Lote,"
                       " B.Abinha_Lote, B.Diametro_Lote, C.ID_Qualidade_Material, C.Material_Decapado, D.Descricao_Qualidade_Material,"
                       " IsNull(T.ID_Grupo_Produto, 0)"
                       "  From PR_Ordem_Producao_Processo A"
                       "  Inner Join CE_Lote B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote_Pai and B.ID_Lote = A.ID_Lote_Pai"
                       "  Inner Join CE_Produto C On C.ID_Produto = B.ID_Produto"
                       "  Left Join CE_Tipo_Produto T On T.ID_Tipo_Produto = C.ID_Tipo_Produto"
                       "  Left Join CQ_Qualidade_Material D On D.ID_Qualidade_Material = C.ID_Qualidade_Material"
                       "  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2")
            .arg(ordem, processo));
    // A process without a parent lot row suggests nothing; the quality then follows behaviour 140.
    const bool loteSucata = inteiroDe(lote.value(11)) == kGrupo_SubProduto;
    // The quality may be changed freely when the parent lot is itself of the by-product group, and
    // otherwise only with behaviour 140.
    const bool qualidadeLivre = loteSucata || frmMain->Verificar_Comportamento_Entidade(kAlterar_Qualidade_na_Procura, false);
    int escolhido = 0;
    // The first function prepares the search window and the second reads the choice from it; the
    // code below relies on the choice being known when the call returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), this,
        [&](QWidget &w) {
            w.setProperty("Procura_Com_Grid", true);
            w.setProperty("Somente_Materiais_Produtivos", true);
            w.setProperty("Permitir_Alteracao_Qualidade", qualidadeLivre);
            if (!lote.isEmpty()) {
                // Only the first eleven columns form the suggestion, in the order of the select;
                // the twelfth is the group, used above. A column added to the select must not
                // shift them.
                w.setProperty("Produto_Sugerido", QVariant::fromValue(Sugestao_do_Produto(lote.mid(0, 11))));
                if (QWidget *qualidade = w.findChild<QWidget *>(QStringLiteral("btnBuscar_Qualidade")))
                    qualidade->setEnabled(false);
            }
        },
        [&](QWidget &w) { escolhido = w.property("ID_Produto_Selecionado").toInt(); });
    // Nothing chosen: the product already in the row stays.
    if (escolhido <= 0)
        return;
    const Vetor_Dinamico_Padrao produto = Select_Generico_Linha_SPR(
        QStringLiteral("Select IsNull(B.ID_Grupo_Produto, 0), IsNull(B.ID_SubGrupo_Produto, 0), A.Codigo_Unidade, A.Descricao_Produto,"
                       " IsNull(A.Espessura, 0), IsNull(A.Largura, 0), IsNull(A.Comprimento, 0)"
                       "  From CE_Produto A  Left Join CE_Tipo_Produto B On B.ID_Tipo_Produto = A.ID_Tipo_Produto"
                       "  Where A.ID_Produto = %1")
            .arg(vx::sqlNumber(escolhido)));
    const int grupo = inteiroDe(produto.value(0));
    // From a parent lot that belongs to a third party, the only by-products accepted are those of
    // subgroup 9. Tested before the row is touched, so a refusal keeps the earlier product.
    if (grupo == kGrupo_SubProduto && inteiroDe(produto.value(1)) != 9 && Verificar_Lote_Pai_de_Terceiro()) {
        vx::information(QStringLiteral("Material de Terceiros não permite a criação de Sub-Produtos (Sucata). Somente criação de Sucatas "
                                       "de Terceiros!!!"));
        return;
    }
    // Product, unit and description are set together, since the unit belongs to the chosen
    // product.
    Campo("ID_Produto_Filho")->setAsInteger(escolhido);
    Campo("Codigo_Unidade")->setAsString(produto.value(2).trimmed());
    edtDescr_Produto->setText(produto.value(3).trimmed());
    const vx::Decimal espessura = vx::strToDecimalDef(produto.value(4).trimmed());
    const vx::Decimal largura = vx::strToDecimalDef(produto.value(5).trimmed());
    const vx::Decimal comprimento = vx::strToDecimalDef(produto.value(6).trimmed());
    const vx::Field *quantidade = Campo("Quantidade_Proc_Item");
    const vx::Decimal qtde = quantidade->isNull() ? vx::Decimal() : quantidade->asDecimal();
    // Suggests the piece count only for a product with length and width, a quantity and no count
    // yet, so a number the user typed is not overwritten.
    if (comprimento > 0 && largura > 0 && qtde > 0 && Inteiro("Qtde_Pecas_Proc_Item") <= 0) {
        // The theoretical weight is divided by 1000 before it is compared with the quantity; a
        // result of zero would make the division below impossible, hence the test that follows.
        const vx::Decimal peca = Calcular_Peso_Teorico_Peca(grupo, espessura, largura, comprimento).divide(1000, 10);
        if (peca > 0) {
            // The quantity divided by the piece's weight, rounded up.
            const vx::Decimal razao = qtde.divide(peca, 10, vx::Rounding::Truncate);
            // Truncates and then adds one if anything was cut: 5 / 0.3 = 16.6666666666 gives 16
            // and then 17, while 6 / 0.3 = 20 stays 20.
            qint64 pecas = razao.round(0, vx::Rounding::Truncate).toInt64();
            if (razao > vx::Decimal(pecas))
                ++pecas;
            Campo("Qtde_Pecas_Proc_Item")->setAsInteger(pecas);
        }
    }
}

// True when the owner of the parent lot differs from the current company's own third party number.
// A lot with no owner is compared as 0.
bool TfrmPR_Ordem_Producao_Proc_Item::Verificar_Lote_Pai_de_Terceiro()
{
    const QString dono = Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(B.Proprietario_Lote, 0)  From PR_Ordem_Producao_Processo A, CE_Lote B"
                       "  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2    and B.ID_Empresa = A.ID_Empresa"
                       "    and B.Serie_Lote = A.Serie_Lote_Pai    and B.ID_Lote = A.ID_Lote_Pai")
            .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc)));
    return Plano_OP::inteiroDe(dono) != Retornar_Terceiro_Empresa_Atual();
}

// ---- Confirm, cancel, delete ----

void TfrmPR_Ordem_Producao_Proc_Item::Calcular_Qtde_Maxima_Permitida()
{
    // Takes the quantity of the parent lot assigned to the process less the other plans that are
    // not cancelled. With 100 assigned, others of 30 and 20 and a cancelled one of 10, the result
    // is 50. The current plan is excluded by its number, so altering it does not count it twice.
    Qtde_Maxima_Permitida = vx::strToDecimalDef(Select_Generico_Valor_SPR(
        QStringLiteral("Select IsNull(A.Qtde_Processo_Prod_Lote_Pai, 0) - IsNull((Select Sum(I.Quantidade_Proc_Item)"
                       "  From PR_Ordem_Producao_Proc_Item I  Where I.ID_Ordem_Producao = A.ID_Ordem_Producao"
                       "    and I.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Proc    and I.ID_Resp_Cancelamento Is Null"
                       "    and I.ID_Ordem_Producao_Proc_Item <> %3), 0)"
                       "  From PR_Ordem_Producao_Processo A  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2")
            .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc), vx::sqlNumber(Inteiro("ID_Ordem_Producao_Proc_Item"))))
                                                  .trimmed());
}

// The count is 1 when the plan's product belongs to the by-product group and 0 otherwise; a plan
// without a product asks for product 0.
bool TfrmPR_Ordem_Producao_Proc_Item::Verificar_Produto_Sucata()
{
    return Plano_OP::inteiroDe(Select_Generico_Valor_SPR(
               QStringLiteral("Select Count(*)  From CE_Produto A, CE_Tipo_Produto B  Where A.ID_Produto = %1"
                              "    and B.ID_Tipo_Produto = A.ID_Tipo_Produto    and B.ID_Grupo_Produto = 6")
                   .arg(vx::sqlNumber(Inteiro("ID_Produto_Filho")))))
           > 0;
}

// Finds the purchase order items made for this plan and sums what was received on them, counting
// only receipts in status 1, 2 or 4. Without receipts the sum is 0, so the check in the
// confirmation lets every non-negative quantity pass.
vx::Decimal TfrmPR_Ordem_Producao_Proc_Item::Retornar_Quantidade_Recebida_Plano()
{
    return vx::strToDecimalDef(Select_Generico_Valor_SPR(
                                   QStringLiteral("Select IsNull(Sum(B.Quantidade_Recebida), 0)"
                                                  "  From CO_Pedido_Item A, CO_Recebimento_Item B, CO_Recebimento C"
                                                  "  Where A.ID_Ordem_Producao = %1    and A.ID_OrdProd_Processo = %2"
                                                  "    and A.ID_OrdProd_Proc_Item = %3    and B.ID_Pedido_Compra = A.ID_Pedido_Compra"
                                                  "    and B.ID_Pedido_Compra_Item = A.ID_Pedido_Compra_Item"
                                                  "    and C.ID_Recebimento = B.ID_Recebimento    and C.ID_Status_Recebimento In (1, 2, 4)")
                                       .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(ID_Ordem_Producao_Proc),
                                            vx::sqlNumber(Inteiro("ID_Ordem_Producao_Proc_Item"))))
                                   .trimmed());
}

// Runs the saving rules in order, and the first that fails leaves the edit open for correction.
// Only after a successful save are the controls released and the purchase order updated.
void TfrmPR_Ordem_Producao_Proc_Item::btnconfirmarClick()
{
    using namespace Plano_OP;
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    const vx::Field *campo = Campo("Quantidade_Proc_Item");
    // An empty quantity becomes zero and is refused by step 4.
    const vx::Decimal quantidade = tres(campo->isNull() ? vx::Decimal() : campo->asDecimal());

    // 1. The by-product limit of the process.
    if (Verificar_Produto_Sucata()) {
        // A parent quantity of 1000 with a maximum of 5 percent gives a limit of 50.000 for this
        // plan; the quantity of other plans is not added.
        const vx::Decimal limite = tres(Retornar_Quantidade_Processo_Lote_Pai(ID_Ordem_Producao, ID_Ordem_Producao_Proc)
                                        * Retornar_Perc_Maximo_Geracao_SubProduto(ID_Ordem_Producao, ID_Ordem_Producao_Proc) / 100);
        // Behaviour 64 allows going over the limit; it is asked only when the limit is in fact
        // exceeded.
        if (quantidade > limite && !frmMain->Verificar_Comportamento_Entidade(kExceder_Limite_SubProduto, false)) {
            const int subgrupo = inteiroDe(Select_Generico_Valor_SPR(
                QStringLiteral("Select IsNull(B.ID_SubGrupo_Produto, 0)  From CE_Produto A, CE_Tipo_Produto B  Where A.ID_Produto = %1"
                               "    and B.ID_Tipo_Produto = A.ID_Tipo_Produto")
                    .arg(vx::sqlNumber(Inteiro("ID_Produto_Filho")))));
            // By-products of subgroups 9 and 10 are exempt from the limit.
            if (subgrupo != 9 && subgrupo != 10) {
                vx::information(QStringLiteral("Peso das sucatas não pode exceder ao percentual máximo especificado!!!"));
                return;
            }
        }
    }
    // 2. An outside processing without its price.
    if (ID_Terceiro > 0 && Campo("Preco_Unit_Proc_Item")->isNull()
        && !vx::confirm(QStringLiteral("Preço unitário não informado para Ordem de Beneficiamento Externo! O retorno deste material somente "
                                       "poderá  ser recebido \"Sem Condições de Beneficiamento\"! Confirma mesmo assim?")))
        return;
    // 3. Never below what the purchase receipts already took.
    if (quantidade < tres(Retornar_Quantidade_Recebida_Plano())) {
        vx::information(QStringLiteral("Quantidade já recebida deste item é maior do que a quantidade informada!"));
        return;
    }
    // 4. Within what the parent lot still has for plans.
    if (quantidade.isZero() || (!Qtde_Maxima_Permitida.isZero() && quantidade > tres(Qtde_Maxima_Permitida))) {
        vx::information(QStringLiteral("Quantidade Informada não Permitida"));
        return;
    }
    // 5. The save, then the processing purchase order follows the plan.
    const bool somentePreco = Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra;
    TfrmPadraoCadastro::btnconfirmarClick();
    // When the save did not go through, the field settings and the restriction flag are kept, so
    // the user can correct and confirm again.
    if (!Atualizacao_OK)
        return;
    Fim_da_Edicao();
    btnBuscar_Produto->setEnabled(false);
    // Follows the save so that the purchase order is never changed for a plan that was not stored.
    // A restricted edit sends the unit price of this plan; a full one updates the order for the
    // whole process.
    if (ID_Pedido_Compra_Processo > 0) {
        if (somentePreco)
            Alterar_Preco_Pedido_Compra();
        else
            Alterar_Pedido_Compra_de_Beneficiamento(ID_Pedido_Compra_Processo, ID_Ordem_Producao, ID_Ordem_Producao_Proc);
    }
    // Cleared only now that the purchase order step has used it, so that it does not reach the
    // next edit.
    Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra = false;
    cdsPR_OP_Proc_ItemAfterScroll();
}

// Sends the unit price of the current plan to the server, with the order, process and plan numbers
// as its key, so the cursor must still be on the plan just saved.
void TfrmPR_Ordem_Producao_Proc_Item::Alterar_Preco_Pedido_Compra()
{
    const vx::Field *preco = Campo("Preco_Unit_Proc_Item");
    QDomDocument comando;
    // The root element names the server command and the elements below are its parameters, so
    // these texts are part of the agreement with the server.
    Criar_Raiz_XML(comando, QStringLiteral("alterar_pedido_compra_de_beneficiamento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(ID_Ordem_Producao_Proc));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo_item"), QString::number(Inteiro("ID_Ordem_Producao_Proc_Item")));
    // A plan without a price is sent as zero.
    Adicionar_Elemento_XML(comando, QStringLiteral("preco_pedido"), vx::floatToStr(preco->isNull() ? vx::Decimal() : preco->asDecimal()));
    Executar_Comando(Enviar_Comando_SPR, comando);
}

void TfrmPR_Ordem_Producao_Proc_Item::btnCancelarClick()
{
    // The inherited cancel leaves the edit first; the controls are then released and the
    // restriction flag is cleared for the next edit.
    TfrmPadraoCadastro::btnCancelarClick();
    Fim_da_Edicao();
    btnBuscar_Produto->setEnabled(false);
    Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra = false;
    // An abandoned insertion had closed the destinations and cleared the product text, so those of
    // the plan now current are loaded again.
    cdsPR_OP_Proc_ItemAfterScroll();
}

// Deleting is possible only while the order is open; later a plan can only be cancelled, which
// keeps its row.
void TfrmPR_Ordem_Producao_Proc_Item::btnExcluirClick()
{
    if (!Permissao_170() || Plano_Atual() == 0)
        return;
    if (Retornar_Status_Ordem_Producao(ID_Ordem_Producao) != Plano_OP::kOrdem_Em_Aberto) {
        vx::information(QStringLiteral("Exclusão não Permitida! Processo já Concluído ou Cancelado!"));
        return;
    }
    // Behaviour 168 is not enough here, unlike including and altering: removing a plan from a
    // purchase order takes behaviour 49.
    if (ID_Pedido_Compra_Processo > 0 && !Permissao_Alterar_OP_em_Pedido_Compras) {
        vx::information(QStringLiteral("Exclusão não permitida! Material em beneficiador externo!"));
        return;
    }
    // A receipt of any plan of the process blocks the deletion, not just one of this plan.
    if (Verificar_Recebimento_Processo_OP(ID_Ordem_Producao, ID_Ordem_Producao_Proc)) {
        vx::information(QStringLiteral("Exclusão não permitida! Processo vinculado a Recebimento!!!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // The purchase order is updated only if the plan was really deleted, using the process keys,
    // since the deleted row can no longer supply its own.
    if (Atualizacao_OK && ID_Pedido_Compra_Processo > 0)
        Alterar_Pedido_Compra_de_Beneficiamento(ID_Pedido_Compra_Processo, ID_Ordem_Producao, ID_Ordem_Producao_Proc);
    // Refreshes texts, destinations and buttons for the plan that took the place of the deleted
    // one, or empties them if it was the last.
    cdsPR_OP_Proc_ItemAfterScroll();
}

// ---- Cancellation ----

void TfrmPR_Ordem_Producao_Proc_Item::btnCancelar_Processo_OP_ItemClick()
{
    // The number is kept in a variable because the list is reopened below and the same plan must
    // be found again.
    const int plano = Plano_Atual();
    if (plano == 0 || Editando())
        return;
    // The purchase order may have changed since the plan was displayed, so it is read again before
    // deciding.
    Ler_Processo();
    // Repeats the conditions about the process and its receipts at the moment of the click,
    // because the visible button reflects the state at the last scroll.
    const bool permitido = Verificar_Processo_Cancelavel(ID_Ordem_Producao, ID_Ordem_Producao_Proc)
                           || (!Verificar_Recebimento_Item_Processo_OP(ID_Ordem_Producao, ID_Ordem_Producao_Proc, plano)
                               && Permissao_49_ou_168() && ID_Pedido_Compra_Processo > 0 && !Plano_Cancelado());
    if (!permitido) {
        vx::information(QStringLiteral("Recebimentos deste Processo, Ordem de Expedição, Pedido de Compra ou Status do mesmo podem estar "
                                       "impedindo esta operação!"));
        return;
    }
    // Does not continue on a false answer, so the list and the purchase order are left as they
    // were.
    if (!Cancelar_Processo_ou_Plano(ID_Ordem_Producao, ID_Ordem_Producao_Proc, plano, QStringLiteral("Informe o Motivo :")))
        return;
    // Reopened so that the row shows its cancellation data, and then the purchase order is updated
    // without the cancelled plan's share being taken from old rows on screen.
    Recarregar_Planos(plano);
    if (ID_Pedido_Compra_Processo > 0)
        Alterar_Pedido_Compra_de_Beneficiamento(ID_Pedido_Compra_Processo, ID_Ordem_Producao, ID_Ordem_Producao_Proc);
}

void TfrmPR_Ordem_Producao_Proc_Item::btnDados_CancelamentoClick()
{
    const int plano = Plano_Atual();
    if (plano == 0)
        return;
    // The title identifies the plan as order/process/plan, for example 120/2/1; the cancellation
    // fields are read from the current row of the dataset passed along.
    Mostrar_Dados_Cancelamento(
        this, QStringLiteral("OP/Processo/Item: %1/%2/%3").arg(ID_Ordem_Producao).arg(ID_Ordem_Producao_Proc).arg(plano), cdsPR_OP_Proc_Item);
}

// ---- Destinations ----

void TfrmPR_Ordem_Producao_Proc_Item::gridDestinosDblClick()
{
    const int plano = Plano_Atual();
    // Destinations belong to a saved plan, so nothing opens during an edit or without a plan.
    if (Editando() || plano == 0)
        return;
    const vx::ClientDataSet &destinos = cdsPR_OP_Proc_Item_Destino;
    // With no destination listed, 0 is passed, and the window opens with none selected.
    const int destino = destinos.active() && !destinos.isEmpty()
                            ? int(destinos.fieldByName(QStringLiteral("ID_OP_Proc_Item_Destino"))->asInteger())
                            : 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao_Proc_Item_Destino"), this, [&](QWidget &w) {
        // The other window finds its plan through these property names, so they must match the
        // names it reads.
        w.setProperty("Destino_ID_OP", ID_Ordem_Producao);
        w.setProperty("Destino_ID_OP_Proc", ID_Ordem_Producao_Proc);
        w.setProperty("Destino_ID_OP_Proc_Item", plano);
        w.setProperty("Destino_ID_OP_Proc_Item_Destino_Selecionado", destino);
        w.setProperty("Destino_ID_Tipo_Processo", ID_Tipo_Processo);
        w.setProperty("Destino_Descr_Plano_de_Corte", Campo("Descricao_Plano_Corte")->asString());
        w.setProperty("ID_Produto_Filho", Inteiro("ID_Produto_Filho"));
    });
    // The destinations may have been changed in that window, so the list is reloaded and the
    // cursor returns to the same plan.
    Recarregar_Planos(plano);
}

// Links the window's name to its class, so that WindowRegistry can open it by text without the
// opener including its header.
void registerWindows_UfrmPR_Ordem_Producao_Proc_Item()
{
    vx::registerWindow<TfrmPR_Ordem_Producao_Proc_Item>(QStringLiteral("TfrmPR_Ordem_Producao_Proc_Item"));
}
