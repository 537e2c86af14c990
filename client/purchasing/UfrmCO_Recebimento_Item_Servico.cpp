/*
 * Maintains the service lines of one receipt, each tied to a purchase order item, to a contract
 * receipt or to neither. FormShow takes the receipt's data from the opener, then loads the entry
 * types and the lines. While a line is edited, the two searches fill it in, and a change of entry
 * type asks the server for the tax rates. Confirming checks the line against its entry type, the
 * value tolerance and the receipt's other lines before the base class saves it. Mostrando_
 * silences the change and scroll handlers during reloads, and Mostrar_Linha then brings the
 * controls in step with the row. Alteracao_Efetuada tells the opener on closing that something was
 * saved or deleted.
 */
#include "client/purchasing/UfrmCO_Recebimento_Item_Servico.h"

#include "client/purchasing/Linha_Escolhida.h"
#include "client/purchasing/Linha_Recebimento.h"
#include "client/purchasing/Regras_Recebimento_Item.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>

using vx::Decimal;

namespace {

constexpr int kRS_Incluir_Alterar_Excluir = 66;
constexpr int kRS_Tipo_Pedido_Servico_51 = 9;
const QString kRS_Sem_Permissao = QStringLiteral("Você não tem permissão para incluir, alterar ou excluir um recebimento!");

int rsInteiro(const QString &texto)
{
    // Blank or unreadable text becomes 0, which the callers take as "none" through their tests for
    // values above 0.
    return int(vx::strToIntDef(texto.trimmed(), 0));
}

} // namespace

TfrmCO_Recebimento_Item_Servico::TfrmCO_Recebimento_Item_Servico(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Item_Servico"));
    setWindowTitle(QStringLiteral("Itens de Recebimento de Serviços"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Recebimento_Servico);
    for (const char *oculta : {"ID_Recebimento", "ID_Recebimento_Item", "ID_Empresa", "ID_Empresa_do_Estoque"})
        form.field({oculta, oculta, FT::Integer, 0, vx::Hidden});
    auto *entrada = form.field({"ID_Entrada_Saida", "Tipo Entrada", FT::Integer, 0, vx::Required});
    auto *pedido = form.field({"ID_Pedido_Compra", "P. Compra", FT::Integer});
    auto *pedidoItem = form.field({"ID_Pedido_Compra_Item", "Item", FT::Integer});
    auto *contrato = form.field({"ID_Contrato_Item_Receb", "Contrato Item Receb.", FT::Integer});
    auto *descricao = form.field({"Descricao_Compl_Item", "Descrição", FT::String, 0, vx::Required});
    // Each decimal as its column; shown with the places the user works with.
    const auto decimal = [&](const char *nome, const char *rotulo, int precisao, int escala, const char *formato, unsigned opcoes = vx::Optional) {
        vx::Field *f = form.field({nome, rotulo, FT::BCD, 0, opcoes});
        f->setPrecision(precisao, escala);
        f->setDisplayFormat(QString::fromLatin1(formato));
        return f;
    };
    auto *quantidade = decimal("Quantidade_Recebida", "Quantidade", 18, 3, "##0.000", vx::Required);
    // The price keeps five decimals but shows two: 1.23456 is shown as 1.23, and the total is
    // still computed from the full value.
    auto *preco = decimal("Preco_Unitario_Recebido", "Preço Unitário", 18, 5, "##0.00");
    auto *despesas = decimal("Outras_Despesas_Acessorias", "Desp. Acessórias", 18, 2, "##0.00");
    decimal("Valor_Total_Recebido", "Valor Total", 18, 2, "##0.00", vx::Hidden);
    auto *perc = decimal("Desconto_Aliqu_Receb_Item", "% Desconto", 6, 2, "##0.00");
    auto *desconto = decimal("Desconto_VlrTotal_Receb_Item", "Vlr. Desconto", 18, 2, "##0.00");
    auto *icms = decimal("ICMS_Aliquota_Receb_Item", "ICMS", 6, 2, "##0.00");
    auto *reducao = decimal("ICMS_Reducao_Receb_Item", "Red. ICMS", 8, 4, "##0.00");
    auto *ipi = decimal("IPI_Aliquota_Receb_Item", "IPI", 6, 2, "##0.00");
    auto *calculado = decimal("Valor_Mercadoria_Receb_Item", "Valor Serv. Calculado", 18, 2, "##0.00", vx::ReadOnly);
    auto *informado = form.field({"Valor_Mercadoria_Informado", "Valor Serv. Informado", FT::Float});
    informado->setDisplayFormat(QStringLiteral("##0.0000"));
    auto *extras = decimal("Extras_Conhecimento_Transporte", "Extras", 18, 2, "##0.00");

    // The dataset is bound before the lookup is built on it. Its rows come later, from
    // Carregar_Tipos_de_Entrada, because the receipt's company isn't known during construction.
    cdsPG_Entrada_Saida.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"));
    auto l1 = form.row();
    dblkpTipo_Entrada = l1.lookup(entrada, cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao_Entrada_Saida"),
                                  QStringLiteral("dblkpTipo_Entrada"));
    dblkpTipo_Entrada->setMinimumWidth(320);
    l1.stretch();
    auto l2 = form.row();
    // The user can't type an order or its item; btnProcura_PedidoClick fills both, so they belong
    // together.
    for (vx::Field *f : {pedido, pedidoItem}) {
        auto *e = l2.edit(f);
        e->setReadOnly(true);
        e->setFixedWidth(80);
    }
    btnProcura_Pedido = l2.layout().add<QToolButton>(QStringLiteral("btnProcura_Pedido"), nullptr, QStringLiteral("Procurar Pedido de Compra"));
    btnProcura_Pedido->setText(QStringLiteral("..."));
    auto *edContrato = l2.edit(contrato);
    // The contract receipt too is set only through its search, which also brings its quantity,
    // price and rates.
    edContrato->setReadOnly(true);
    edContrato->setFixedWidth(80);
    btnProcura_Contrato = l2.layout().add<QToolButton>(QStringLiteral("btnProcura_Contrato"), nullptr, QStringLiteral("Procurar Contrato"));
    btnProcura_Contrato->setText(QStringLiteral("..."));
    l2.stretch();
    auto l3 = form.row();
    edtDescricao_Compl_Item = l3.edit(descricao, QStringLiteral("edtDescricao_Compl_Item"));
    edtDescricao_Compl_Item->setMinimumWidth(360);
    // Both search handlers cut the text they bring to the same 50 characters, so the limits have
    // to change together.
    edtDescricao_Compl_Item->setMaxLength(50); // a service's description, shorter than the column
    l3.stretch();
    auto l4 = form.row();
    edtQuantidade_Recebida = l4.calc(quantidade, QStringLiteral("edtQuantidade_Recebida"));
    edtPreco_Unitario = l4.calc(preco, QStringLiteral("edtPreco_Unitario"));
    edtDespesas_Acessorias = l4.calc(despesas, QStringLiteral("edtDespesas_Acessorias"));
    edtPerc_Desconto = l4.calc(perc, QStringLiteral("edtPerc_Desconto"));
    edtValor_Desconto = l4.calc(desconto, QStringLiteral("edtValor_Desconto"));
    l4.stretch();
    auto l5 = form.row();
    edtAliquota_ICMS = l5.calc(icms, QStringLiteral("edtAliquota_ICMS"));
    edtReducao_ICMS = l5.calc(reducao, QStringLiteral("edtReducao_ICMS"));
    edtAliquota_IPI = l5.calc(ipi, QStringLiteral("edtAliquota_IPI"));
    l5.calc(calculado, QStringLiteral("edtValor_Mercadoria_Receb_Item"));
    editValor_Merc_Informado = l5.calc(informado, QStringLiteral("editValor_Merc_Informado"));
    l5.stretch();
    auto grupo = form.group(QStringLiteral("gbExtras_Conhecimento"), QStringLiteral("Extras de Conhecimento de Transporte"));
    // The cast is unchecked: it holds as long as form.group builds its layout inside a QGroupBox.
    gbExtras_Conhecimento = static_cast<QGroupBox *>(grupo.layout().container());
    auto l6 = grupo.row();
    l6.calc(extras, QStringLiteral("edtExtras_Conhecimento_Transporte"));
    l6.stretch();

    vx::onClick(btnProcura_Pedido, [this] { btnProcura_PedidoClick(); });
    vx::onClick(btnProcura_Contrato, [this] { btnProcura_ContratoClick(); });
    // Reloading the entry types can change the lookup without any choice by the user. The flag
    // keeps such a change from asking for rates and overwriting those of the line.
    dblkpTipo_Entrada->onChange = [this] {
        if (!Mostrando_)
            vx::guarded([this] { dblkpTipo_EntradaChange(); });
    };
    // During a reload the rows pass by without a refresh, and Carregar_Servicos calls
    // Mostrar_Linha once at its end.
    cdsCO_Recebimento_Servico.afterScroll = [this](vx::ClientDataSet &) {
        if (!Mostrando_)
            Mostrar_Linha();
    };
    Atalhos_Somente_Habilitados = true;
    btnFiltrar->setVisible(false);
    // The permission is read once, when the window is built, and the include, alter and delete
    // buttons test the stored result.
    Permite_Inc_Alt_Excl = frmMain->Verificar_Comportamento_Entidade(kRS_Incluir_Alterar_Excluir, false);
    // Receipt 0 serves only to open the dataset; Carregar_Servicos puts the real query in its
    // place when the window is shown.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Servico"),
                   QStringLiteral("Select *  From CO_Recebimento_Item  Where ID_Recebimento = 0"));
    Habilitar_Campos(false);
}

// ---- Helpers ----

vx::Field *TfrmCO_Recebimento_Item_Servico::Campo(const char *Nome) const
{
    return cdsCO_Recebimento_Servico.fieldByName(QString::fromLatin1(Nome));
}

bool TfrmCO_Recebimento_Item_Servico::Existe_Linha() const
{
    // While the first line is being entered the dataset may still count as empty, so an edit in
    // progress is also accepted as a row.
    return cdsCO_Recebimento_Servico.active() && (!cdsCO_Recebimento_Servico.isEmpty() || Editando());
}

int TfrmCO_Recebimento_Item_Servico::Inteiro(const char *Nome) const
{
    // No row, a closed dataset and a null field all give 0, so callers can ask at any moment and
    // test for values above 0.
    const vx::Field *f = Existe_Linha() ? Campo(Nome) : nullptr;
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

Decimal TfrmCO_Recebimento_Item_Servico::Valor(const char *Nome) const
{
    // Missing and null values give 0 here too, so the sums in Confirmar_Linha need no null tests.
    const vx::Field *f = Existe_Linha() ? Campo(Nome) : nullptr;
    return f && !f->isNull() ? f->asDecimal() : Decimal();
}

QString TfrmCO_Recebimento_Item_Servico::Indicador_Entrada(const char *Coluna, int Entrada)
{
    // An unknown entry type gives an empty text, which is neither "S" nor "N". Confirmar_Linha
    // then applies neither of its two rules about orders, and the price editor is not enabled by
    // dblkpTipo_EntradaChange.
    if (Entrada <= 0 || !cdsPG_Entrada_Saida.active())
        return {};
    // The search moves the cursor of the dataset that also feeds the entry type lookup, so the
    // place is marked and restored. An empty dataset has no place to mark.
    const vx::Bookmark atual = cdsPG_Entrada_Saida.isEmpty() ? vx::kNoBookmark : cdsPG_Entrada_Saida.bookmark();
    QString valor;
    if (cdsPG_Entrada_Saida.locate(QStringLiteral("ID_Entrada_Saida"), vx::Value(qint64(Entrada))))
        valor = cdsPG_Entrada_Saida.fieldByName(QString::fromLatin1(Coluna))->asString().trimmed();
    if (atual != vx::kNoBookmark)
        cdsPG_Entrada_Saida.gotoBookmark(atual);
    return valor;
}

// ---- Show, activation, close ----

void TfrmCO_Recebimento_Item_Servico::FormShow()
{
    // The values are taken before anything is loaded, since the queries for the entry types and
    // for the lines are built from the receipt and its company.
    vx::takeProperty(this, "ID_Recebimento", ID_Recebimento);
    vx::takeProperty(this, "ID_Recebimento_Item", ID_Recebimento_Item);
    vx::takeProperty(this, "ID_Empresa_Recebimento", ID_Empresa_Recebimento);
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "Razao_Social_Fornecedor", Razao_Social_Fornecedor);
    vx::takeProperty(this, "NF_Recebto", NF_Recebto);
    vx::takeProperty(this, "Serie_NF_Recebto", Serie_NF_Recebto);
    vx::takeProperty(this, "Status_Recebimento", Status_Recebimento);
    vx::takeProperty(this, "Data_Emissao_NF_Recebto", Data_Emissao_NF_Recebto);
    TfrmPadraoCadastro::FormShow();
    // The entry types come first, so that the lookup has its rows when the lines arrive and
    // Mostrar_Linha reads its key.
    Carregar_Tipos_de_Entrada();
    Carregar_Servicos();
}

// Each activation (the return from a window this one opened too) reads the entry types again.
bool TfrmCO_Recebimento_Item_Servico::event(QEvent *e)
{
    const bool tratado = TfrmPadraoCadastro::event(e);
    // An activation before FormShow has taken the receipt finds ID_Recebimento at 0 and loads
    // nothing.
    if (e->type() == QEvent::WindowActivate && isVisible() && ID_Recebimento > 0)
        vx::guarded([this] { Carregar_Tipos_de_Entrada(); });
    return tratado;
}

void TfrmCO_Recebimento_Item_Servico::done(int result)
{
    // The property is set before the base class ends the dialog, so the opener can read it as the
    // window closes.
    setProperty("Alteracao_Efetuada", Alteracao_Efetuada);
    TfrmPadraoCadastro::done(result);
}

void TfrmCO_Recebimento_Item_Servico::Carregar_Tipos_de_Entrada()
{
    // The rollback puts back the earlier value and not just false, so it also works inside another
    // reload and when the query throws.
    QScopedValueRollback<bool> mostrando(Mostrando_, true);
    // Only available service types for entries of the receipt's company are offered.
    Reabrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida, Exige_Pedido_de_Compra, NF_de_Servicos,"
                                                       " Identificador_CFOP  From PG_Entrada_Saida  Where ID_Empresa = %1"
                                                       "  and Entrada_Saida_Disponivel = 'S'  and Tipo_Entrada_Saida = 'E'  and NF_de_Servicos = 'S'"
                                                       "  Order By Descricao_Entrada_Saida")
                                            .arg(vx::sqlNumber(ID_Empresa_Recebimento)));
}

// The service lines of the receipt: those whose entry type is a service type of the receipt's company.
void TfrmCO_Recebimento_Item_Servico::Carregar_Servicos()
{
    // Unlike the list for the lookup, this filter doesn't ask whether the entry type is still
    // available, so lines whose type was withdrawn later are still listed.
    Sentenca_SQL_Padrao = QStringLiteral("Select I.ID_Recebimento, I.ID_Recebimento_Item, I.ID_Empresa, I.ID_Empresa_do_Estoque, I.ID_Entrada_Saida,"
                                         " I.ID_Pedido_Compra, I.ID_Pedido_Compra_Item, I.ID_Contrato_Item_Receb, I.Descricao_Compl_Item,"
                                         " I.Quantidade_Recebida, I.Preco_Unitario_Recebido, I.Outras_Despesas_Acessorias, I.Valor_Total_Recebido,"
                                         " I.Desconto_Aliqu_Receb_Item, I.Desconto_VlrTotal_Receb_Item, I.ICMS_Aliquota_Receb_Item,"
                                         " I.ICMS_Reducao_Receb_Item, I.IPI_Aliquota_Receb_Item, I.Valor_Mercadoria_Receb_Item,"
                                         " I.Valor_Mercadoria_Informado, I.Extras_Conhecimento_Transporte"
                                         "  From CO_Recebimento_Item I  Where I.ID_Recebimento = %1"
                                         "  and Exists (Select E.ID_Entrada_Saida From PG_Entrada_Saida E  Where E.ID_Empresa = %2"
                                         "  and E.ID_Entrada_Saida = I.ID_Entrada_Saida  and E.NF_de_Servicos = 'S')"
                                         "  Order By I.ID_Recebimento_Item")
                              .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(ID_Empresa_Recebimento));
    // The default and the current query are kept equal, so that neither holds the one on receipt
    // 0.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    {
        // The inner block ends the silence before Mostrar_Linha is called below. Otherwise each
        // scroll of the reopen and of the locate would refresh the controls.
        QScopedValueRollback<bool> mostrando(Mostrando_, true);
        Reabrir_Tabela(cdsCO_Recebimento_Servico, Sentenca_SQL_Padrao);
        // This returns to the line the opener asked for, or to the one that Zerar_Valor_Informado
        // noted. With 0 the dataset stays where the query left it.
        if (ID_Recebimento_Item > 0)
            cdsCO_Recebimento_Servico.locate(QStringLiteral("ID_Recebimento_Item"), vx::Value(qint64(ID_Recebimento_Item)));
    }
    Mostrar_Linha();
}

// The freight-bill extras only on E-352 of the current company; a contract's quantity is its own.
void TfrmCO_Recebimento_Item_Servico::Mostrar_Linha()
{
    const int frete = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("352"), QStringLiteral("E"), frmMain->Empresa_Atual);
    const int entrada = Inteiro("ID_Entrada_Saida");
    // The lookup's own key is read beside the field, as the two can differ while a type is being
    // chosen; either one on the freight type shows the group. If no such type is found, frete is 0
    // and the group stays hidden.
    const int escolhida = dblkpTipo_Entrada->isEmptyValue() ? 0 : dblkpTipo_Entrada->keyValue().toInt();
    gbExtras_Conhecimento->setVisible(frete > 0 && (entrada == frete || escolhida == frete));
    // Outside an edit the editor is left alone. Confirm and cancel enable it again themselves.
    if (Editando())
        edtQuantidade_Recebida->setEnabled(Inteiro("ID_Contrato_Item_Receb") <= 0);
}

void TfrmCO_Recebimento_Item_Servico::Habilitar_Campos(bool Habilitar)
{
    // The discount editors follow each call, but the entry type and the searches are switched only
    // during an include. The flag must therefore be raised before the call that unlocks and
    // lowered after the call that locks. With the order reversed, the three controls would keep
    // their former state.
    edtPerc_Desconto->setEnabled(Habilitar);
    edtValor_Desconto->setEnabled(Habilitar);
    if (Solicitacao_Incluir)
        for (QWidget *w : std::initializer_list<QWidget *>{dblkpTipo_Entrada, btnProcura_Pedido, btnProcura_Contrato})
            w->setEnabled(Habilitar);
}

void TfrmCO_Recebimento_Item_Servico::dblkpTipo_EntradaChange()
{
    // This comes before the tests because the freight group has to follow the choice even when no
    // rates are asked for.
    Mostrar_Linha();
    // Only a line being entered or changed (not one the cancel is putting back).
    const vx::DataSetState estado = cdsCO_Recebimento_Servico.state();
    // The rates are asked for the user's current company, so they fit the line only if that is
    // also the receipt's company.
    if ((estado != vx::DataSetState::Insert && estado != vx::DataSetState::Edit) || frmMain->Empresa_Atual != ID_Empresa_Recebimento)
        return;
    Carregar_Aliquotas();
    // The price can be typed only for a type marked "N". For the others it comes with the order or
    // the contract.
    edtPreco_Unitario->setEnabled(Indicador_Entrada("Exige_Pedido_de_Compra", Inteiro("ID_Entrada_Saida")) == QLatin1String("N"));
}

// ---- Include, alter, delete, cancel ----

void TfrmCO_Recebimento_Item_Servico::btnIncluirClick()
{
    // Status 1 is the only one in which lines can be included, altered or deleted; the three
    // buttons test it the same way.
    if (Status_Recebimento != 1) {
        vx::information(QStringLiteral("Recebimento em status que impede a inclusão de novos itens!"));
        return;
    }
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRS_Sem_Permissao);
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // If the base class didn't start an insert, there is no new row, and writing the keys below
    // would go to the wrong place.
    if (cdsCO_Recebimento_Servico.state() != vx::DataSetState::Insert)
        return;
    // The flag goes up before Habilitar_Campos, which reads it to decide whether to unlock the
    // entry type and the two searches.
    Solicitacao_Incluir = true;
    Campo("ID_Recebimento")->setAsInteger(ID_Recebimento);
    // Numbered after every line of the receipt, goods and services.
    Campo("ID_Recebimento_Item")->setAsInteger(Proximo_Item_Recebimento(ID_Recebimento));
    Campo("ID_Empresa")->setAsInteger(ID_Empresa_Recebimento);
    // Both companies start as the receipt's. Choosing an order or a contract may change ID_Empresa
    // afterwards, but it leaves this one alone.
    Campo("ID_Empresa_do_Estoque")->setAsInteger(ID_Empresa_Recebimento);
    Habilitar_Campos(true);
    // A new line has no saved total to compare with, so a value can be informed only on a later
    // change.
    editValor_Merc_Informado->setEnabled(false);
    Mostrar_Linha();
    dblkpTipo_Entrada->setFocus();
}

// The informed value back to 0 on the server, the totals computed again and the line read again.
void TfrmCO_Recebimento_Item_Servico::Zerar_Valor_Informado()
{
    // The number is noted before the command, because the reload replaces the rows and the
    // position is lost.
    const int item = Inteiro("ID_Recebimento_Item");
    if (!Zerar_Valor_Informado_Linha(cdsCO_Recebimento_Servico, ID_Recebimento))
        return;
    // Carregar_Servicos goes to the line held in this field, so the user comes back to the same
    // one.
    ID_Recebimento_Item = item;
    Carregar_Servicos();
}

void TfrmCO_Recebimento_Item_Servico::btnAlterarClick()
{
    if (Status_Recebimento != 1) {
        vx::information(QStringLiteral("Recebimento em status que impede a edição de seus itens!"));
        return;
    }
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRS_Sem_Permissao);
        return;
    }
    // With no line under the cursor the number is 0, and there is nothing to change.
    if (Inteiro("ID_Recebimento_Item") <= 0)
        return;
    if (Valor("Valor_Mercadoria_Informado") > Decimal(0)) {
        if (!vx::confirm(QStringLiteral(" Para atualizar um registro com mercadoria informado, é necessário ZERAR o VALOR.\rConfirma a operação? ")))
            return;
        // This has to come before the base class starts the edit, because it reopens the dataset,
        // and an edit in progress wouldn't outlive that.
        Zerar_Valor_Informado();
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (cdsCO_Recebimento_Servico.state() != vx::DataSetState::Edit)
        return;
    Habilitar_Campos(true);
    // Only a line with a saved total above 0 accepts an informed value.
    editValor_Merc_Informado->setEnabled(Valor("Valor_Total_Recebido") > Decimal(0));
    Mostrar_Linha();
}

void TfrmCO_Recebimento_Item_Servico::btnExcluirClick()
{
    if (Status_Recebimento != 1) {
        vx::information(QStringLiteral("Recebimento em status que impede a exclusão de seus itens!"));
        return;
    }
    if (!Permite_Inc_Alt_Excl) {
        vx::information(kRS_Sem_Permissao);
        return;
    }
    // The base class runs the delete and reports through Atualizacao_OK. Only a delete that went
    // through marks the receipt as changed for the opener.
    TfrmPadraoCadastro::btnExcluirClick();
    // The receipt's totals follow its lines.
    if (Atualizacao_OK)
        Alteracao_Efetuada = true;
    Mostrar_Linha();
}

void TfrmCO_Recebimento_Item_Servico::btnCancelarClick()
{
    // The base class ends the edit first. Mostrar_Linha at the end then finds no edit and doesn't
    // disable the quantity again.
    TfrmPadraoCadastro::btnCancelarClick();
    // The lock comes before the flag is lowered; otherwise the entry type and the searches would
    // stay open.
    Habilitar_Campos(false);
    Solicitacao_Incluir = false;
    // Habilitar_Campos doesn't cover these two editors, which include, alter and Mostrar_Linha
    // disable one by one, so they are given back here.
    editValor_Merc_Informado->setEnabled(true);
    edtQuantidade_Recebida->setEnabled(true);
    Mostrar_Linha();
}

// ---- The order line or contract receipt the line serves ----

void TfrmCO_Recebimento_Item_Servico::btnProcura_PedidoClick()
{
    if (!Editando())
        return;
    bool escolhido = false;
    QVariantMap linha;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_CO_Pedido_Recebimento"), this,
        [&](QWidget &w) {
            w.setProperty("Terceiro", ID_Terceiro);
            w.setProperty("Procura_de_Servico", true);
            // The supplier's name is shown only if the search window has a label with this name;
            // without it the search still works.
            if (auto *rotulo = w.findChild<QLabel *>(QStringLiteral("lbRazao_Social")))
                rotulo->setText(Razao_Social_Fornecedor);
        },
        [&](QWidget &w) {
            // The choice is copied into local variables in the closing callback, so nothing below
            // needs the window any more.
            escolhido = w.property("Item_Selecionado").toBool();
            linha = Ler_Linha_Escolhida(w, {"ID_Pedido_Compra", "ID_Pedido_Compra_Item", "ID_CO_Tipo_Pedido", "Aliquota_ICMS_CO_Pedido",
                                            "Aliquota_IPI_CO_Pedido", "Perc_Desconto_Pedido", "Vlr_Desconto_Pedido", "Preco_Pedido",
                                            "Quantidade_Pendente", "Descricao_Item"});
        });
    const int pedido = Inteiro_Escolhido(linha, "ID_Pedido_Compra");
    // The edit is tested again because it may have ended while the search was open, and then there
    // is no row to fill.
    if (!escolhido || pedido <= 0 || !Editando())
        return;
    Campo("ID_Pedido_Compra")->setAsInteger(pedido);
    Campo("ID_Pedido_Compra_Item")->setAsInteger(Inteiro_Escolhido(linha, "ID_Pedido_Compra_Item"));
    // A line serves an order or a contract, not both, so choosing one clears the other.
    Campo("ID_Contrato_Item_Receb")->clear();
    // Verificar_Conflito_Empresa_51 needs the order's type on confirming, and the line has no
    // column for it, so it is kept in a member.
    ID_CO_Tipo_Pedido_Atual = Inteiro_Escolhido(linha, "ID_CO_Tipo_Pedido");
    // An order of a type that belongs to company 51 puts the line under that company, and other
    // orders put it under the current one. Confirming sends this value on to the receipt.
    Campo("ID_Empresa")->setAsInteger(vx::compras::Tipo_Pedido_da_Empresa_51(ID_CO_Tipo_Pedido_Atual) ? Retornar_ID_Empresa_51(frmMain->Empresa_Atual)
                                                                                                      : frmMain->Empresa_Atual);
    // The order line's rates and discount when it has them.
    for (const auto &[coluna, origem] : {std::pair{"ICMS_Aliquota_Receb_Item", "Aliquota_ICMS_CO_Pedido"},
                                         std::pair{"IPI_Aliquota_Receb_Item", "Aliquota_IPI_CO_Pedido"},
                                         std::pair{"Desconto_Aliqu_Receb_Item", "Perc_Desconto_Pedido"},
                                         std::pair{"Desconto_VlrTotal_Receb_Item", "Vlr_Desconto_Pedido"}}) {
        // A null rate or discount in the order leaves the line's value as it is, while a 0 is
        // copied like any other value.
        const QVariant v = linha.value(QString::fromLatin1(origem));
        if (v.isValid() && !v.isNull())
            Copiar_Decimal_Escolhido(Campo(coluna), linha, origem);
    }
    Copiar_Decimal_Escolhido(Campo("Preco_Unitario_Recebido"), linha, "Preco_Pedido");
    // The proposed quantity is what is still pending on the order item, and not what was ordered.
    // The user can change it.
    Copiar_Decimal_Escolhido(Campo("Quantidade_Recebida"), linha, "Quantidade_Pendente");
    // The cut matches the length limit of the description editor.
    Campo("Descricao_Compl_Item")->setAsString(linha.value(QStringLiteral("Descricao_Item")).toString().left(50));
    Mostrar_Linha();
}

void TfrmCO_Recebimento_Item_Servico::btnProcura_ContratoClick()
{
    if (!Editando())
        return;
    const int empresa51 = Retornar_ID_Empresa_51(frmMain->Empresa_Atual);
    // If the current company is itself company 51, there is no partner to conflict with and the
    // test is skipped.
    if (empresa51 != frmMain->Empresa_Atual && Existe_Item_da_Empresa(empresa51)) {
        vx::information(QStringLiteral("Não é possível selecionar um contrato quando já existe algum item referente a Empresa 51"));
        return;
    }
    const QVariantMap linha = Escolher_Contrato_Recebimento(this, ID_Terceiro, Razao_Social_Fornecedor, true, 0, {"ID_Contrato", "ID_Contrato_Item_Recebimento", "Descricao_Item", "Qtde_Contrato_ItemRec",
                                            "Preco_Unitario_Contrato_Item", "Outras_Despesas_Acessorias", "Aliquota_ICMS_Contrato_Item",
                                            "Reducao_ICMS_Contrato_Item", "Aliquota_IPI_Contrato_Item"});
    const int recebimento = Inteiro_Escolhido(linha, "ID_Contrato_Item_Recebimento");
    // Without a chosen contract receipt the line keeps all it had.
    if (recebimento <= 0 || !Editando())
        return;
    ID_Contrato = Inteiro_Escolhido(linha, "ID_Contrato");
    // From here on the line counts as a contract's: Mostrar_Linha disables the quantity, and
    // Retornar_Origem_Compra answers 0 unless an order is present.
    Campo("ID_Contrato_Item_Receb")->setAsInteger(recebimento);
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Descricao_Compl_Item")->setAsString(linha.value(QStringLiteral("Descricao_Item")).toString().left(50));
    Copiar_Decimal_Escolhido(Campo("Quantidade_Recebida"), linha, "Qtde_Contrato_ItemRec");
    Copiar_Decimal_Escolhido(Campo("Preco_Unitario_Recebido"), linha, "Preco_Unitario_Contrato_Item");
    Copiar_Decimal_Escolhido(Campo("Outras_Despesas_Acessorias"), linha, "Outras_Despesas_Acessorias");
    // The order's keys are cleared, as Retornar_Origem_Compra looks at the order first and would
    // otherwise go on using it.
    Campo("ID_Pedido_Compra")->clear();
    Campo("ID_Pedido_Compra_Item")->clear();
    for (const auto &[coluna, origem] : {std::pair{"ICMS_Aliquota_Receb_Item", "Aliquota_ICMS_Contrato_Item"},
                                         std::pair{"ICMS_Reducao_Receb_Item", "Reducao_ICMS_Contrato_Item"},
                                         std::pair{"IPI_Aliquota_Receb_Item", "Aliquota_IPI_Contrato_Item"}}) {
        // As with an order, a rate the contract leaves null doesn't overwrite the line's own.
        const QVariant v = linha.value(QString::fromLatin1(origem));
        if (v.isValid() && !v.isNull())
            Copiar_Decimal_Escolhido(Campo(coluna), linha, origem);
    }
    Mostrar_Linha();
}

// ---- Rates ----

int TfrmCO_Recebimento_Item_Servico::Retornar_Origem_Compra()
{
    // The order's own origin comes first, then 0 for a contract, and only a line with neither
    // takes the supplier's default. As to the expiry: a date stored as midnight of the 10th still
    // passes at 15:00 on the 10th, when the limit is 15:00 on the 9th, but fails at 09:00 on the
    // 11th.
    if (const int pedido = Inteiro("ID_Pedido_Compra"); pedido > 0)
        return rsInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select ID_Origem_Compra  From CO_Pedido  Where ID_Pedido_Compra = ")
                                                   + vx::sqlNumber(pedido)));
    if (Inteiro("ID_Contrato_Item_Receb") > 0)
        return 0;
    // The supplier's default origin, not expired by more than a day.
    return rsInteiro(Select_Generico_Valor_Geral(QStringLiteral("Select Top 1 ID_Origem_Compra  From PG_Origem_Compra_Terceiro  Where ID_Terceiro = %1"
                                                                "  and Origem_Padrao_do_Terceiro = 'S'"
                                                                "  and (Data_Expiracao Is Null or Data_Expiracao >= GetDate() - 1)"
                                                                "  Order By ID_Origem_Compra")
                                                     .arg(vx::sqlNumber(ID_Terceiro))));
}

void TfrmCO_Recebimento_Item_Servico::Carregar_Aliquotas()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    // The supplier is the origin and the current company's own third party the destination, since
    // the service comes in.
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_origem"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_destino"), QString::number(Retornar_Terceiro_Empresa_Atual()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entrada_saida"), QString::number(Inteiro("ID_Entrada_Saida")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_origem_compra"), QString::number(Retornar_Origem_Compra()));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_Geral, comando);
    // A refusal is shown and the line keeps its rates. The method returns nothing, so its callers
    // go on.
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    const QDomElement raiz = r.Xml.documentElement();
    const auto texto = [&](const char *nome) { return raiz.firstChildElement(QLatin1String(nome)).text().trimmed(); };
    // A missing or blank element leaves the column as it is, but a "0" in the answer is written as
    // 0.
    const auto gravar = [&](const char *coluna, const char *elemento) {
        if (const QString t = texto(elemento); !t.isEmpty())
            Campo(coluna)->setAsDecimal(vx::strToDecimalDef(t));
    };
    // Under taxation type 1 a rate the line already has stays.
    if (!(rsInteiro(texto("id_tipo_tributacao_icms")) == 1 && Valor("ICMS_Aliquota_Receb_Item") > Decimal(0))) {
        // The rate and its reduction are taken or kept together. Under type 1, a line at 12 with
        // an answer of 18 stays at 12 and keeps its reduction, while a line at 0 takes 18 and the
        // reduction sent with it.
        gravar("ICMS_Aliquota_Receb_Item", "aliquota_icms");
        gravar("ICMS_Reducao_Receb_Item", "perc_reducao_icms");
    }
    // IPI is decided by its own taxation type, so one tax can be replaced while the other stays.
    if (!(rsInteiro(texto("id_tipo_tributacao_ipi")) == 1 && Valor("IPI_Aliquota_Receb_Item") > Decimal(0)))
        gravar("IPI_Aliquota_Receb_Item", "aliquota_ipi");
}

// ---- Confirm ----

bool TfrmCO_Recebimento_Item_Servico::Existe_Item_da_Empresa(int Empresa)
{
    return Recebimento_Tem_Item_da_Empresa(ID_Recebimento, Empresa);
}

// A receipt does not mix the partner company's services (orders of type 9) with others.
bool TfrmCO_Recebimento_Item_Servico::Verificar_Conflito_Empresa_51()
{
    // The test runs both ways: a line from an order of type 9 conflicts with items of the current
    // company, and any other line with items of the partner. If the current company is its own
    // partner, the second case can't arise.
    if (ID_CO_Tipo_Pedido_Atual == kRS_Tipo_Pedido_Servico_51)
        return Existe_Item_da_Empresa(frmMain->Empresa_Atual);
    const int empresa51 = Retornar_ID_Empresa_51(frmMain->Empresa_Atual);
    return empresa51 != frmMain->Empresa_Atual && Existe_Item_da_Empresa(empresa51);
}

bool TfrmCO_Recebimento_Item_Servico::Confirmar_Linha()
{
    // The control with the focus may hold text that hasn't reached its field yet. Storing it first
    // makes the checks below see what the user sees, and a value that can't be stored stops the
    // confirm.
    if (!Gravar_Controle_Atual())
        return false;
    // An order or a contract receipt will do equally well as the link that the entry type may
    // demand or forbid.
    const bool vinculo = Inteiro("ID_Pedido_Compra") > 0 || Inteiro("ID_Contrato_Item_Receb") > 0;
    const QString exige = Indicador_Entrada("Exige_Pedido_de_Compra", Inteiro("ID_Entrada_Saida"));
    if (!vinculo && exige == QLatin1String("S")) {
        vx::information(QStringLiteral("É obrigatório o preenchimento de um Pedido de Compra ou de um Contrato de Compra!"));
        return false;
    }
    if (vinculo && exige == QLatin1String("N")) {
        vx::information(QStringLiteral("Para o recebimento de Conhecimentos de Frete, não devem ser selecionados Pedidos de Compra ou Contratos de Compra!"));
        return false;
    }
    const Decimal informado = Valor("Valor_Mercadoria_Informado");
    const Decimal calculado = Valor("Valor_Mercadoria_Receb_Item");
    // An informed value of 0 means none was informed, and an equal one needs no query.
    if (informado > Decimal(0) && informado != calculado) {
        const Decimal tolerancia = vx::strToDecimalDef(
            Select_Generico_Valor_SCO(QStringLiteral("Select Dif_Max_Alteracao_Vlr_Merc_NF  From CO_Parametro  Where ID_Empresa = ")
                                      + vx::sqlNumber(frmMain->Empresa_Atual))
                .trimmed())
                                         .round(2);
        // With a tolerance of 0.05 and 100.00 calculated, 100.04 passes and 100.06 is refused. The
        // difference counts in both directions, and one equal to the tolerance still passes.
        if ((informado - calculado).abs() > tolerancia) {
            vx::information(QStringLiteral("Diferença entre o valor do serviço informado e o calculado acima do permitido!"));
            editValor_Merc_Informado->setFocus();
            return false;
        }
    }
    // One other line is enough to compare with, as this check holds the lines to one type. The
    // line itself is left out, so a receipt's only line can still change its type. Goods lines
    // count too, because the query doesn't filter for services.
    const int outra = rsInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select Top 1 ID_Entrada_Saida  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                                         "  and ID_Recebimento_Item <> %2  Order By ID_Recebimento_Item")
                                                              .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(Inteiro("ID_Recebimento_Item")))));
    if (outra > 0 && outra != Inteiro("ID_Entrada_Saida")) {
        vx::information(QStringLiteral("Não é permitido selecionar 2 CFOP´s diferentes para o mesmo Recebimento!!!"));
        return false;
    }
    if (Verificar_Conflito_Empresa_51()) {
        vx::information(QStringLiteral("Não é possível ter um Serviço 51 com outro Tipo de Serviço"));
        return false;
    }
    // Quantity 3 at 10.00 with expenses of 5.00 gives 35.00. The discount isn't part of this
    // total.
    Campo("Valor_Total_Recebido")->setAsDecimal(Valor("Preco_Unitario_Recebido") * Valor("Quantidade_Recebida") + Valor("Outras_Despesas_Acessorias"));
    // Choosing an order or a contract doesn't ask for rates by itself, so they are brought up to
    // date here, after the checks. A refusal is shown but doesn't stop the save.
    Carregar_Aliquotas();
    return true;
}

void TfrmCO_Recebimento_Item_Servico::btnconfirmarClick()
{
    // Confirmar_Linha may have changed the total and the rates, so it must run before the base
    // class posts the row.
    if (!Editando() || !Confirmar_Linha())
        return;
    TfrmPadraoCadastro::btnconfirmarClick();
    // Any state other than browse means the save didn't go through. The editors and the include
    // flag then stay as they are for another attempt.
    if (cdsCO_Recebimento_Servico.state() != vx::DataSetState::Browse)
        return;
    // The receipt takes on the company of the line only once the line is saved.
    Enviar_Empresa_Recebimento(Inteiro("ID_Empresa"), ID_Recebimento);
    Habilitar_Campos(false);
    // This is lowered after Habilitar_Campos(false), which still needs it to lock the entry type
    // and the searches.
    Solicitacao_Incluir = false;
    Alteracao_Efetuada = true;
    // These two are given back one by one, as in the cancel, before Mostrar_Linha looks at the
    // saved row.
    editValor_Merc_Informado->setEnabled(true);
    edtQuantidade_Recebida->setEnabled(true);
    Mostrar_Linha();
}

void registerWindows_UfrmCO_Recebimento_Item_Servico()
{
    // The opener finds the window by this text and passes the receipt's data as properties, which
    // FormShow takes.
    vx::registerWindow<TfrmCO_Recebimento_Item_Servico>(QStringLiteral("TfrmCO_Recebimento_Item_Servico"));
}
