/*
 * Collects and checks one received lot line, then hands it back through its members and controls
 * without writing to the database. The chosen operation steers the window: it decides whether a
 * purchase order is needed and who owns the lot. Product, order item or existing lot then fill the
 * dimensions and the reference measures they are later checked against. Changes to the measures
 * rebuild the lot description, except while suspenderMudanca_ is above 0 during bulk filling.
 * btnConfirmarClick runs the checks in order and accepts the dialog only if none of them stops it.
 */
#include "client/stock/UfrmCE_Inclui_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Allowed deviation either way from the reference measure, limits included. A reference thickness
// of 2.00 accepts 1.96 to 2.04, a width of 1200 accepts 1195 to 1205 and a length of 3000 accepts
// 2950 to 3050.
const vx::Decimal kTolerancia_Espessura = vx::Decimal::fromString(u"0.04");
const vx::Decimal kTolerancia_Largura(5);
const vx::Decimal kTolerancia_Comprimento(50);
// Upper limit of the quantity, itself still accepted. The message in btnConfirmarClick spells the
// number out, so both have to change together.
const vx::Decimal kQuantidade_Maxima(40);

const QString kPreencha_Todos = QStringLiteral("Preencha todos os campos para concluir a gravação!");

// Query results arrive as text. Blank or non-numeric text becomes 0, which the callers treat as no
// id or no rows.
int numeroInteiro(const QString &texto) { return int(vx::strToIntDef(texto.trimmed(), 0)); }

// A decimal left as a property by a window of another area (text or number).
vx::Decimal decimalDaPropriedade(const QVariant &v)
{
    // Text is parsed as text, so it does not pass through a double. A number is converted with
    // three decimals, matching the quantity box, and a property that was never set gives the
    // default Decimal.
    if (v.typeId() == QMetaType::QString)
        return vx::strToDecimalDef(v.toString());
    return v.isValid() ? vx::Decimal::fromDouble(v.toDouble(), 3) : vx::Decimal();
}

// Both ends belong to the range. Decimal arithmetic keeps the limits exact: 2.04 against a
// reference of 2.00 passes, where binary fractions could miss the boundary.
bool dentroDaTolerancia(const vx::Decimal &medida, const vx::Decimal &referencia, const vx::Decimal &tolerancia)
{
    return medida >= referencia - tolerancia && medida <= referencia + tolerancia;
}

// An invalid date is replaced by zeroDate, so the SQL text always holds a date literal. The
// duplicate-operation query in btnConfirmarClick makes the same substitution.
QString dataDaNota(const QDate &data) { return vx::sqlDate(data.isValid() ? data : vx::zeroDate()); }

// Gives the seven measure boxes the same two-decimal display and the same handling of the dot key.
// The quantity box is set up separately, with three decimals and its own key handler.
vx::DBCalcEdit *edicaoDeMedida(vx::FormBuilder &form, const QString &caption, const QString &name)
{
    auto *edit = form.field(caption, name, new vx::DBCalcEdit);
    edit->setDisplayFormat(QStringLiteral("#0.00"));
    edit->setDotAsComma(true);
    return edit;
}

// Returns the pointer it was given, so that a box can be created, disabled and assigned in one
// expression. Boxes that start this way are filled by the searches or enabled later by the chosen
// operation.
QLineEdit *desabilitada(QLineEdit *edit)
{
    edit->setEnabled(false);
    return edit;
}

} // namespace

// Creates the controls in screen order, connects them and opens the two finish lists through
// FormCreate at the end. The list of operations is left to FormShow, because it depends on
// ID_Entrada_Saida, which the opener sets after construction.
TfrmCE_Inclui_Item::TfrmCE_Inclui_Item(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inclui_Item"));
    setWindowTitle(QStringLiteral("Inclusão de Itens"));

    vx::FormBuilder form(this);
    cbTipo_Operacao = form.field(QStringLiteral("Tipo de Operação"), QStringLiteral("cbTipo_Operacao"), new vx::DBLookupComboBox);
    cbTipo_Operacao->setListSource(&cdsTipo_Operacao);
    cbTipo_Operacao->setLookupField(QStringLiteral("ID_Entrada_Saida"));
    cbTipo_Operacao->setLookupDisplay(QStringLiteral("Descricao_Entrada_Saida"));
    cbTipo_Operacao->onChange = [this] { vx::guarded([this] { cbTipo_OperacaoChange(); }); };

    edtLote = desabilitada(form.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote")));
    // Seven characters hold one series letter and six digits, the form in which the lot is
    // composed later, for example A000123.
    edtLote->setMaxLength(7);

    auto produto = form.row();
    edtMaterial = desabilitada(produto.field<QLineEdit>(QStringLiteral("Produto"), QStringLiteral("edtMaterial")));
    btnBuscar_Produto = produto.button(QStringLiteral("btnBuscar_Produto"), QStringLiteral("..."), [this] { btnBuscar_ProdutoClick(); });

    auto pedido = form.row();
    edtPedido_Compra = desabilitada(pedido.field<QLineEdit>(QStringLiteral("Ped. Compra / Item"), QStringLiteral("edtPedido_Compra")));
    edtItem_Pedido_Compra = desabilitada(pedido.add<QLineEdit>(QStringLiteral("edtItem_Pedido_Compra"), nullptr, QStringLiteral("Item")));
    btnBuscar_Item_do_Pedido = pedido.button(QStringLiteral("btnBuscar_Item_do_Pedido"), QStringLiteral("..."),
                                             [this] { btnBuscar_Item_do_PedidoClick(); });
    edtMaterial_em_Compras =
        desabilitada(form.field<QLineEdit>(QStringLiteral("Material do Ped. de Compras"), QStringLiteral("edtMaterial_em_Compras")));

    auto quantidade = form.row();
    edtQuantidade = quantidade.field(QStringLiteral("Quantidade"), QStringLiteral("edtQuantidade"), new vx::DBCalcEdit);
    edtQuantidade->setDisplayFormat(QStringLiteral("#0.000"));
    edtUnidade = desabilitada(quantidade.field<QLineEdit>(QStringLiteral("Unid."), QStringLiteral("edtUnidade")));

    edtLote_Fornecedor = form.field<QLineEdit>(QStringLiteral("Lote do Fornecedor"), QStringLiteral("edtLote_Fornecedor"));
    edtLote_Fornecedor->setMaxLength(30);
    cboCertificado = form.field(QStringLiteral("Certificado"), QStringLiteral("cboCertificado"), new vx::DBComboBox);
    cboCertificado->setItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    // Starts without a choice, so that a new lot cannot be confirmed until the user has answered
    // yes or no.
    cboCertificado->setCurrentIndex(-1);

    auto proprietario = form.row();
    edtProprietario_Lote =
        desabilitada(proprietario.field<QLineEdit>(QStringLiteral("Proprietário do Lote"), QStringLiteral("edtProprietario_Lote")));
    btnBuscar_Proprietario_Lote = proprietario.button(QStringLiteral("btnBuscar_Proprietario_Lote"), QStringLiteral("..."),
                                                      [this] { btnBuscar_Proprietario_LoteClick(); });
    edtVolume_da_Usina_Mat_Terceiros = desabilitada(form.field<QLineEdit>(
        QStringLiteral("Volume / Corrida da Usina (Mat. de Terceiros)"), QStringLiteral("edtVolume_da_Usina_Mat_Terceiros")));
    edtVolume_da_Usina_Mat_Terceiros->setMaxLength(30);

    auto material = form.group(QStringLiteral("grpboxDimensoes"), QStringLiteral("Material"));
    // The group box itself is kept, because cbTipo_OperacaoChange enables the whole block through
    // it.
    grpboxDimensoes = static_cast<QGroupBox *>(material.container());
    edtDescr_Lote = material.field<QLineEdit>(QStringLiteral("Descrição do Lote"), QStringLiteral("edtDescr_Lote"));
    edtDescr_Lote->setReadOnly(true);
    auto acabamento = material.row();
    dblkpCQ_Tipo_Revestimento =
        acabamento.field(QStringLiteral("Revestimento"), QStringLiteral("dblkpCQ_Tipo_Revestimento"), new vx::DBLookupComboBox);
    dblkpCQ_Tipo_Revestimento->setListSource(&cdsCQ_Tipo_Revestimento);
    dblkpCQ_Tipo_Revestimento->setLookupField(QStringLiteral("Cod_Tipo_Revestimento"));
    dblkpCQ_Tipo_Revestimento->setLookupDisplay(QStringLiteral("Cod_Tipo_Revestimento"));
    dblkpCQ_Tipo_Revestimento->setEnabled(false);
    dblkpCE_Tipo_Protetivo = acabamento.field(QStringLiteral("Protetivo"), QStringLiteral("dblkpCE_Tipo_Protetivo"), new vx::DBLookupComboBox);
    dblkpCE_Tipo_Protetivo->setListSource(&cdsCE_Tipo_Protetivo);
    dblkpCE_Tipo_Protetivo->setLookupField(QStringLiteral("ID_Tipo_Protetivo"));
    dblkpCE_Tipo_Protetivo->setLookupDisplay(QStringLiteral("Descricao_Tipo_Protetivo"));
    dblkpCE_Tipo_Protetivo->setEnabled(false);
    // Goes through edtEspessuraChange rather than straight to Montar_Descricao_do_Lote, so that
    // the suspension counter also applies to this list.
    dblkpCE_Tipo_Protetivo->onChange = [this] { edtEspessuraChange(); };

    auto medidas = material.row();
    edtEspessura = edicaoDeMedida(medidas, QStringLiteral("Espessura"), QStringLiteral("edtEspessura"));
    edtLargura = edicaoDeMedida(medidas, QStringLiteral("Largura"), QStringLiteral("edtLargura"));
    edtComprimento = edicaoDeMedida(medidas, QStringLiteral("Comprimento"), QStringLiteral("edtComprimento"));
    auto perfis = material.row();
    edtBase = edicaoDeMedida(perfis, QStringLiteral("Base"), QStringLiteral("edtBase"));
    edtAba = edicaoDeMedida(perfis, QStringLiteral("Aba"), QStringLiteral("edtAba"));
    edtAbinha = edicaoDeMedida(perfis, QStringLiteral("Abinha"), QStringLiteral("edtAbinha"));
    edtDiametro = edicaoDeMedida(perfis, QStringLiteral("Diâmetro"), QStringLiteral("edtDiametro"));
    edtDescr_Compl_Lote = material.field<QLineEdit>(QStringLiteral("Complemento"), QStringLiteral("edtDescr_Compl_Lote"));
    edtObservacao_Lote = material.field<QLineEdit>(QStringLiteral("Observação Lote"), QStringLiteral("edtObservacao_Lote"));
    // These boxes feed the lot description, so each change of text rebuilds it. The observation
    // box is left out because it is not part of the description. The casts give the measure boxes
    // and the plain box one common pointer type for the list.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(edtEspessura), static_cast<QLineEdit *>(edtLargura),
                            static_cast<QLineEdit *>(edtComprimento), static_cast<QLineEdit *>(edtBase),
                            static_cast<QLineEdit *>(edtAba), static_cast<QLineEdit *>(edtAbinha),
                            static_cast<QLineEdit *>(edtDiametro), edtDescr_Compl_Lote})
        connect(edit, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { edtEspessuraChange(); }); });

    auto botoes = form.row();
    botoes.stretch();
    btnConfirmar = botoes.button(QStringLiteral("btnConfirmar"), QStringLiteral("&Incluir"), [this] { btnConfirmarClick(); });

    // The filter lets this window see keys before the boxes do. Without it the dot would not
    // become a comma in the quantity, and dots and commas could be typed into the two supplier
    // boxes.
    edtQuantidade->installEventFilter(this);
    edtLote_Fornecedor->installEventFilter(this);
    edtVolume_da_Usina_Mat_Terceiros->installEventFilter(this);

    FormCreate();
}

void TfrmCE_Inclui_Item::FormCreate()
{
    // Coatings are listed for the current company, while the protective types below carry no
    // company filter and are the same for all.
    Abrir_Tabela(cdsCQ_Tipo_Revestimento, QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Revestimento"),
                 QStringLiteral("Select Cod_Tipo_Revestimento  From CQ_Tipo_Revestimento  Where ID_Empresa = %1"
                                "  Order By Cod_Tipo_Revestimento")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    Abrir_Tabela(cdsCE_Tipo_Protetivo, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Protetivo"),
                 QStringLiteral("Select ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo  From CE_Tipo_Protetivo"
                                "  Order By Descricao_Tipo_Protetivo"));
}

void TfrmCE_Inclui_Item::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once: a search window closing makes the dialog active again, and running the steps
    // again would empty the operation and read the lot again over what was typed.
    if (ativado_)
        return;
    ativado_ = true;
    // FormShow must come first: it opens the list of operations in which FormActivate selects the
    // given one.
    vx::guarded([this] {
        FormShow();
        FormActivate();
    });
}

// Returning true swallows the key, so the box never receives it. Keys that the handlers do not
// claim go on to the normal processing.
bool TfrmCE_Inclui_Item::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto &key = *static_cast<QKeyEvent *>(event);
        if (watched == edtQuantidade && edtQuantidadeKeyPress(key))
            return true;
        if ((watched == edtLote_Fornecedor || watched == edtVolume_da_Usina_Mat_Terceiros) && edtLote_FornecedorKeyPress(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- showing

void TfrmCE_Inclui_Item::FormShow()
{
    // Cleared on showing and set again only at the end of btnConfirmarClick, so that an opener can
    // tell a confirmed line from a closed window.
    boolGravacao_Efetuada = false;
    QString sentenca = QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida, Exige_Pedido_de_Compra, Criar_Novo_Lote"
                                      "  From PG_Entrada_Saida  Where ID_Empresa = %1    and Tipo_Entrada_Saida = 'E'"
                                      "    and Recebimento_Inicial = 'S'")
                           .arg(vx::sqlNumber(frmMain->Empresa_Atual));
    // With an operation given by the opener the list shrinks to that one, and the user cannot
    // switch to another. With 0 all initial receiving operations of the company are offered.
    if (ID_Entrada_Saida > 0)
        sentenca += QStringLiteral("    and ID_Entrada_Saida = ") + vx::sqlNumber(ID_Entrada_Saida);
    sentenca += QStringLiteral("  Order By Descricao_Entrada_Saida");
    Abrir_Tabela(cdsTipo_Operacao, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"), sentenca);
}

void TfrmCE_Inclui_Item::FormActivate()
{
    // A disabled search button marks a line whose order item is already settled: the item is read
    // only for its purchase description, unit and product group. If the ids match no item, the
    // call changes nothing.
    if (!btnBuscar_Item_do_Pedido->isEnabled())
        Carregar_Item_do_Pedido_de_Compra();
    // In the add case 0 matches no operation: the choice stays empty.
    if (ID_Entrada_Saida > 0)
        cbTipo_Operacao->setKeyValue(ID_Entrada_Saida);
    // Placed after the order item is loaded, because that load moves the focus to the quantity.
    cbTipo_Operacao->setFocus();
    // An existing lot comes last, so that its own measures and finish are what the window shows.
    if (ID_Lote > 0 && !Serie_Lote.isEmpty())
        Carregar_Dados_do_Lote();
}

// ---------------------------------------------------------------- operation

int TfrmCE_Inclui_Item::Operacao_Escolhida() const
{
    // A null key and a list without a selected row both give 0, the value the callers read as no
    // operation chosen.
    const vx::Value chave = cbTipo_Operacao->keyValue();
    if (chave.isNull() || cbTipo_Operacao->currentIndex() < 0)
        return 0;
    return int(chave.toInt());
}

// Reads a column of the chosen operation, or gives an empty text when nothing is chosen or the
// list is closed. Comparisons with S or N therefore both fail without an operation.
QString TfrmCE_Inclui_Item::Coluna_da_Operacao(const QString &Coluna) const
{
    const int operacao = Operacao_Escolhida();
    if (operacao <= 0 || !cdsTipo_Operacao.active())
        return {};
    // Finding the row may move the dataset's cursor, which a const method could not do without the
    // cast. The current row is tested first, so the search runs only when the cursor stands
    // elsewhere.
    auto &lista = const_cast<vx::ClientDataSet &>(cdsTipo_Operacao);
    if (lista.fieldByName(QStringLiteral("ID_Entrada_Saida"))->asInteger() != operacao
        && !lista.locate(QStringLiteral("ID_Entrada_Saida"), vx::Value(operacao)))
        return {};
    return lista.fieldByName(Coluna)->asString().trimmed();
}

// Translates each CFOP identifier into the company's own entry operation and compares ids,
// stopping at the first match. The rules can thus be written with CFOP identifiers although
// operation ids belong to a company.
bool TfrmCE_Inclui_Item::Operacao_dos_CFOPs(const QStringList &Identificadores) const
{
    const int operacao = Operacao_Escolhida();
    if (operacao <= 0)
        return false; // an empty choice must not match a CFOP the company lacks (id 0)
    for (const QString &cfop : Identificadores)
        if (Retornar_ID_Entrada_Saida_CFOP(cfop, QStringLiteral("E"), frmMain->Empresa_Atual) == operacao)
            return true;
    return false;
}

// The company's own entry in the register of third parties. It is the default owner of a received
// lot, and btnConfirmarClick compares the owner with it to tell own material from material of
// others.
int TfrmCE_Inclui_Item::Terceiro_da_Empresa() { return Retornar_Terceiro_Empresa_Atual(); }

// Applies the rules of the chosen operation in two parts: first whether an order item may be
// searched, then who owns the lot. The owner comes from the user, from the supplier or from the
// company itself, depending on the CFOP.
void TfrmCE_Inclui_Item::cbTipo_OperacaoChange()
{
    if (Coluna_da_Operacao(QStringLiteral("Exige_Pedido_de_Compra")) != QLatin1String("S")) {
        btnBuscar_Item_do_Pedido->setEnabled(false);
        edtPedido_Compra->clear();
        edtItem_Pedido_Compra->clear();
        // The ids are cleared together with the boxes, so that an item picked under an earlier
        // operation does not stay attached to one that needs no order.
        ID_Pedido_Compra = 0;
        ID_Pedido_Compra_Item = 0;
    } else {
        btnBuscar_Item_do_Pedido->setEnabled(true);
    }
    edtLote_Fornecedor->setEnabled(true);
    cboCertificado->setEnabled(true);
    grpboxDimensoes->setEnabled(true);

    if (Operacao_dos_CFOPs({QStringLiteral("924"), QStringLiteral("923")})) {
        // Material received on behalf of third parties: the user chooses the owner.
        ID_Proprietario_do_Lote = 0;
        // The owner is emptied as well as opened for choice. The confirmation refuses an owner of
        // 0, so the user has to name one.
        edtProprietario_Lote->clear();
        btnBuscar_Proprietario_Lote->setEnabled(true);
        edtVolume_da_Usina_Mat_Terceiros->setEnabled(true);
        // Returns before the last line of the method, which would disable the owner search again.
        return;
    }
    if (Operacao_dos_CFOPs({QStringLiteral("901"), QStringLiteral("912")})) {
        // Received from the supplier for processing or demonstration: the supplier owns it.
        ID_Proprietario_do_Lote = ID_Fornecedor;
        edtProprietario_Lote->setText(Razao_Social_Fornecedor);
        edtVolume_da_Usina_Mat_Terceiros->setEnabled(true);
    } else {
        // Remaining operations bring material of the company itself, so the mill volume box is
        // closed and emptied: it is used for material of third parties.
        ID_Proprietario_do_Lote = Terceiro_da_Empresa();
        edtProprietario_Lote->setText(Select_Generico_Valor_SCE(
            QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Proprietario_do_Lote)));
        edtVolume_da_Usina_Mat_Terceiros->setEnabled(false);
        edtVolume_da_Usina_Mat_Terceiros->clear();
    }
    btnBuscar_Proprietario_Lote->setEnabled(false);
}

// ---------------------------------------------------------------- owner

void TfrmCE_Inclui_Item::btnBuscar_Proprietario_LoteClick()
{
    // The search belongs to the general registers; its fields travel as properties.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            procura.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        [this](QWidget &procura) {
            // Closing the search without a choice leaves 0 here, and the owner already set is
            // kept.
            const int terceiro = procura.property("ID_Terceiro_Selecionado").toInt();
            if (terceiro > 0) {
                ID_Proprietario_do_Lote = terceiro;
                edtProprietario_Lote->setText(procura.property("Razao_Social_Terceiro_Selecionado").toString());
            }
        });
}

// ---------------------------------------------------------------- product

void TfrmCE_Inclui_Item::btnBuscar_ProdutoClick()
{
    // The current product is looked up so that the search can receive it as a suggestion. The row
    // stays empty when there is no product yet or it is not found in this company, and no
    // suggestion is passed.
    Vetor_Dinamico_Padrao atual;
    if (ID_Produto_Inicial > 0)
        atual = Select_Generico_Linha_SCE(Sql_Sugestao_do_Produto(
            QStringLiteral("A.ID_Empresa = %1    and A.ID_Produto = %2")
                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Produto_Inicial))));

    TfrmCE_Procura_Produto procura(this);
    procura.Somente_Materiais_Produtivos = true;
    procura.Procura_Com_Grid = true;
    if (!atual.isEmpty())
        procura.Produto_Sugerido = Sugestao_do_Produto(atual);
    vx::showModal(procura);

    // Only a product the user chose: the row under the cursor of a search closed without a
    // choice is not taken.
    if (!procura.Selecao_Efetuada || !procura.cdsCE_Produto.active() || procura.cdsCE_Produto.isEmpty())
        return;
    const vx::ClientDataSet &linha = procura.cdsCE_Produto;
    const int produto = int(linha.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    if (produto <= 0)
        return;
    // Replacing the product also replaces unit, quality, measures and reference measures. They
    // must change together, because the confirmation compares the typed measures with the
    // references.
    ID_Produto_Inicial = produto;
    edtMaterial->setText(linha.fieldByName(QStringLiteral("Descricao_Produto"))->asString());
    edtUnidade->setText(linha.fieldByName(QStringLiteral("Codigo_Unidade"))->asString());
    ID_Qualidade_Produto = int(linha.fieldByName(QStringLiteral("ID_Qualidade_Material"))->asInteger());
    auto medida = [&](const char *coluna) { return linha.fieldByName(QString::fromLatin1(coluna))->asDecimal(); };
    // Each setValue can fire textChanged. The counter holds the description back until all seven
    // measures are in, otherwise it would be rebuilt from a mix of old and new values.
    ++suspenderMudanca_;
    edtEspessura->setValue(medida("Espessura"));
    edtLargura->setValue(medida("Largura"));
    edtComprimento->setValue(medida("Comprimento"));
    edtBase->setValue(medida("Base"));
    edtAba->setValue(medida("Aba"));
    edtAbinha->setValue(medida("Abinha"));
    edtDiametro->setValue(medida("Diametro"));
    --suspenderMudanca_;
    // Kept apart from the boxes as the reference for the tolerances: the user may edit the boxes,
    // and the edited values are measured against these.
    Espessura_Atual = medida("Espessura");
    Largura_Atual = medida("Largura");
    Comprimento_Atual = medida("Comprimento");
    // Must precede the rebuild: Montar_Descricao_do_Lote reads the product data again only while
    // ID_SubGrupo_Produto is 0, and would otherwise describe the earlier product.
    Limpar_Dados_do_Produto();
    Montar_Descricao_do_Lote();
}

// Drops the product data cached for the description. The subgroup of 0 is the mark that makes the
// next Montar_Descricao_do_Lote query the product, so this belongs after each change of
// ID_Produto_Inicial.
void TfrmCE_Inclui_Item::Limpar_Dados_do_Produto()
{
    ID_SubGrupo_Produto = 0;
    Descricao_Qualidade.clear();
    Descricao_Resu_Tipo_Produto.clear();
    Material_Decapado.clear();
    Descr_Editavel_CadProduto.clear();
}

int TfrmCE_Inclui_Item::Grupo_do_Produto() const
{
    // Without a product the group is 0, which is neither 4 nor 13, so the confirmation then clears
    // coating and protective.
    return ID_Produto_Inicial > 0 ? Retornar_Grupo_Produto(ID_Produto_Inicial) : 0;
}

// ---------------------------------------------------------------- purchase-order item

void TfrmCE_Inclui_Item::btnBuscar_Item_do_PedidoClick()
{
    // The old item is dropped before the search, so closing the search without a choice leaves no
    // order item selected.
    ID_Pedido_Compra = 0;
    ID_Pedido_Compra_Item = 0;
    const int operacao = Operacao_Escolhida();
    if (operacao <= 0) {
        vx::information(QStringLiteral("O Tipo de Operação de Entrada deve ser selecionado!"));
        return;
    }
    // The two flags choose the path: S and N refuse the search, S and S open the order search, and
    // other combinations open the search of pending items.
    const QString criaLote = Coluna_da_Operacao(QStringLiteral("Criar_Novo_Lote"));
    const QString exigePedido = Coluna_da_Operacao(QStringLiteral("Exige_Pedido_de_Compra"));
    if (criaLote == QLatin1String("S") && exigePedido == QLatin1String("N")) {
        vx::information(QStringLiteral("Este tipo de operação não permite a seleção de Pedidos de Compra!"));
        return;
    }

    if (criaLote == QLatin1String("S") && exigePedido == QLatin1String("S")) {
        // A purchase that creates a new lot: the purchase-order search of the purchasing area.
        QString condicao, despesa;
        if (ID_Ped_Compra_Recebido > 0) {
            // When an order has already been received, its payment condition and financial expense
            // are passed on as filters. A blank value sets no filter for that column.
            const Vetor_Dinamico_Padrao recebido = Select_Generico_Linha_SCO(
                QStringLiteral("Select ID_Condicao_Pagamento, Perc_Despesa_Financeira  From CO_Pedido  Where ID_Pedido_Compra = ")
                + vx::sqlNumber(ID_Ped_Compra_Recebido));
            condicao = recebido.value(0).trimmed();
            despesa = recebido.value(1).trimmed();
        }
        const bool entregaDiferente = Operacao_dos_CFOPs({QStringLiteral("122")});
        // The callbacks capture local variables by reference, and the code after this block reads
        // the ids they set. They therefore have to run before this method returns.
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmProcura_CO_Pedido"), this,
            [&](QWidget &procura) {
                procura.setProperty("Mostrar_Arvore", true);
                procura.setProperty("Exigir_Filtragem_por_Nr_do_Pedido_do_Fornecedor", true);
                procura.setProperty("Emissao_Pedido", false);
                procura.setProperty("ID_Terceiro", ID_Fornecedor);
                procura.setProperty("Exige_que_Terceiro_de_Entrega_Seja_Diferente_da_Empresa_Atual", entregaDiferente);
                if (!condicao.isEmpty())
                    procura.setProperty("ID_Cond_Pagto_Filtro", numeroInteiro(condicao));
                if (!despesa.isEmpty())
                    procura.setProperty("Despesa_Financeira_Filtro", vx::strToDecimalDef(despesa).toDouble());
                // The supplier is fixed by the receipt: its name is written into the search window
                // and its own supplier button is disabled. Both are found by object name and
                // skipped when absent.
                if (auto *fornecedor = procura.findChild<QLineEdit *>(QStringLiteral("edtFornecedor")))
                    fornecedor->setText(Razao_Social_Fornecedor);
                if (auto *botao = procura.findChild<QWidget *>(QStringLiteral("btnProcura_Terceiro")))
                    botao->setEnabled(false);
            },
            [&](QWidget &procura) {
                const int pedido = procura.property("ID_Pedido_Compra_Selecionado").toInt();
                const int item = procura.property("ID_Pedido_Compra_Item_Selecionado").toInt();
                // Order and item are taken as a pair; if either is missing both stay at 0.
                if (pedido > 0 && item > 0) {
                    ID_Pedido_Compra = pedido;
                    ID_Pedido_Compra_Item = item;
                    Carregar_Item_do_Pedido_de_Compra();
                }
            });
    } else {
        // Booked onto existing material: the pending items of the goods-receiving area.
        if (ID_Produto_Inicial <= 0) {
            // This path books onto existing material, and the product is one of the inputs of the
            // search, so it has to be known first.
            vx::information(QStringLiteral("O Produto deve ser selecionado!"));
            return;
        }
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmProcura_CO_Pedido_Recebimento"), this,
            [&](QWidget &procura) {
                procura.setProperty("Terceiro", ID_Fornecedor);
                procura.setProperty("Procura_de_Servico", false);
                procura.setProperty("ID_Produto", ID_Produto_Inicial);
                procura.setProperty("ID_Entrada_Saida", operacao);
                if (auto *rotulo = procura.findChild<QLabel *>(QStringLiteral("lbRazao_Social")))
                    rotulo->setText(Razao_Social_Fornecedor);
            },
            [&](QWidget &procura) {
                if (!procura.property("Item_Selecionado").toBool())
                    return;
                ID_Pedido_Compra = procura.property("ID_Pedido_Compra").toInt();
                ID_Pedido_Compra_Item = procura.property("ID_Pedido_Compra_Item").toInt();
                // Suggests the item's pending quantity; the user may still change it before
                // confirming.
                edtQuantidade->setValue(decimalDaPropriedade(procura.property("Quantidade_Pendente")));
                // Runs before the subproduct is applied, because loading the item may set
                // ID_Produto_Inicial to the item's own product and would undo the replacement.
                Carregar_Item_do_Pedido_de_Compra();
                const int subProduto = procura.property("ID_SubProduto_Retornado").toInt();
                const int loteFilho = procura.property("ID_Lote_Filho").toInt();
                if (subProduto > 0) {
                    // A returned subproduct takes the place of the item's product, and the cached
                    // product data is dropped with it. It wins over a child lot: the lot is
                    // considered only when there is no subproduct.
                    ID_Produto_Inicial = subProduto;
                    Limpar_Dados_do_Produto();
                } else if (loteFilho > 0) {
                    Serie_Lote = procura.property("Serie_Lote_Filho").toString().trimmed();
                    ID_Lote = loteFilho;
                    // The number is padded with zeros to six digits: series B and number 45 show
                    // as B000045.
                    edtLote->setText(Serie_Lote + QStringLiteral("%1").arg(ID_Lote, 6, 10, QLatin1Char('0')));
                    Carregar_Dados_do_Lote();
                }
            });
    }
    if (ID_Pedido_Compra > 0 && ID_Pedido_Compra_Item > 0) {
        edtPedido_Compra->setText(QString::number(ID_Pedido_Compra));
        edtItem_Pedido_Compra->setText(QString::number(ID_Pedido_Compra_Item));
    }
}

// Reads one order item with its product in a single row and spreads it over the window by column
// position: 0 to 3 product data, 4 to 10 measures, 11 to 13 complement and finish. Changing the
// select list means changing these positions too.
void TfrmCE_Inclui_Item::Carregar_Item_do_Pedido_de_Compra()
{
    const Vetor_Dinamico_Padrao item = Select_Generico_Linha_SCE(
        QStringLiteral("Select B.ID_Qualidade_Material, B.ID_Produto, B.Descricao_Produto, B.Codigo_Unidade,"
                       " B.Espessura, B.Largura, B.Comprimento, B.Base, B.Aba, B.Abinha, B.Diametro,"
                       " A.Descr_Compl_Item_PedCompra, A.Cod_Tipo_Revestimento, A.ID_Tipo_Protetivo"
                       "  From CO_Pedido_Item A, CE_Produto B"
                       "  Where B.ID_Produto = A.ID_Produto    and A.ID_Pedido_Compra = %1    and A.ID_Pedido_Compra_Item = %2")
            .arg(vx::sqlNumber(ID_Pedido_Compra), vx::sqlNumber(ID_Pedido_Compra_Item)));
    // An unknown item, or ids of 0, leaves the window as it was.
    if (item.isEmpty())
        return;
    auto preenchido = [&](int i) { return !item.value(i).trimmed().isEmpty(); };

    if (btnBuscar_Item_do_Pedido->isEnabled()) {
        // Adding a line: the item brings its product, dimensions and finish.
        ++suspenderMudanca_;
        if (preenchido(0))
            ID_Qualidade_Produto = numeroInteiro(item.value(0));
        ID_Produto_Inicial = numeroInteiro(item.value(1));
        edtMaterial->setText(item.value(2));
        // Pairs each measure box with the reference member it also fills. The last four have no
        // reference, since the tolerance check covers only thickness, width and length.
        const std::array<std::pair<vx::DBCalcEdit *, vx::Decimal *>, 7> medidas{{{edtEspessura, &Espessura_Atual},
                                                                                 {edtLargura, &Largura_Atual},
                                                                                 {edtComprimento, &Comprimento_Atual},
                                                                                 {edtBase, nullptr},
                                                                                 {edtAba, nullptr},
                                                                                 {edtAbinha, nullptr},
                                                                                 {edtDiametro, nullptr}}};
        for (std::size_t i = 0; i < medidas.size(); ++i) {
            // The measures start at column 4, so index 0 reads the thickness and index 6 reads the
            // diameter in column 10. A blank column skips both box and reference, keeping their
            // earlier values.
            const int coluna = 4 + int(i);
            if (!preenchido(coluna))
                continue;
            medidas[i].first->setValue(vx::strToDecimalDef(item.value(coluna)));
            if (medidas[i].second)
                *medidas[i].second = vx::strToDecimalDef(item.value(coluna));
        }
        if (preenchido(11))
            edtObservacao_Lote->setText(item.value(11).trimmed());
        // A blank finish sets a null key, so that the choice of a previous item does not stay in
        // the list.
        dblkpCQ_Tipo_Revestimento->setKeyValue(preenchido(12) ? vx::Value(item.value(12).trimmed()) : vx::Value());
        dblkpCE_Tipo_Protetivo->setKeyValue(preenchido(13) ? vx::Value(numeroInteiro(item.value(13))) : vx::Value());
        edtDescr_Lote->setText(item.value(2));
        --suspenderMudanca_;
        // The product may have changed, so the cached data goes. The description shown is the
        // product's own until the next change of a measure or complement rebuilds it.
        Limpar_Dados_do_Produto();
    }
    edtMaterial_em_Compras->setText(item.value(2));
    edtUnidade->setText(item.value(3));
    edtQuantidade->setFocus();
    // Coating and protective may be chosen only for groups 4 and 13. The same test stands in
    // Carregar_Dados_do_Lote and in the confirmation, and the three must agree.
    const int grupo = Retornar_Grupo_Produto(numeroInteiro(item.value(1)));
    dblkpCQ_Tipo_Revestimento->setEnabled(grupo == 4 || grupo == 13);
    dblkpCE_Tipo_Protetivo->setEnabled(grupo == 4 || grupo == 13);
}

// ---------------------------------------------------------------- existing lot

void TfrmCE_Inclui_Item::Carregar_Dados_do_Lote()
{
    // Columns 1 to 3 are the lot's own measures and 4 to 6 are those of its product. The lot fills
    // the boxes, while the product gives the references for the tolerances.
    const Vetor_Dinamico_Padrao lote = Select_Generico_Linha_SCE(
        QStringLiteral("Select A.Descricao_Lote, A.Espessura_Lote, A.Largura_Lote, A.Comprimento_Lote,"
                       " B.Espessura, B.Largura, B.Comprimento, A.Base_Lote, A.Aba_Lote, A.Abinha_Lote, A.Diametro_Lote,"
                       " A.Descr_Compl_Lote, A.Observacao_Lote, A.Cod_Tipo_Revestimento, A.ID_Tipo_Protetivo, A.ID_Produto"
                       "  From CE_Lote A, CE_Produto B"
                       "  Where B.ID_Produto = A.ID_Produto    and A.ID_Empresa = %1    and A.Serie_Lote = %2    and A.ID_Lote = %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote)));
    if (lote.isEmpty())
        return;
    auto preenchido = [&](int i) { return !lote.value(i).trimmed().isEmpty(); };
    ++suspenderMudanca_;
    edtDescr_Lote->setText(lote.value(0));
    const std::array<vx::DBCalcEdit *, 7> edits{edtEspessura, edtLargura, edtComprimento, edtBase, edtAba, edtAbinha, edtDiametro};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // Steps over the product's three measures in columns 4 to 6: index 2 reads the length in
        // column 3, and index 3 reads the base in column 7.
        const int coluna = i < 3 ? 1 + int(i) : 4 + int(i);
        if (preenchido(coluna))
            edits[i]->setValue(vx::strToDecimalDef(lote.value(coluna)));
    }
    // Taken from the product, not from the lot, so that a lot already off its nominal size is not
    // allowed a further deviation. A product of 1200 and a lot of 1204 still accept at most 1205.
    Espessura_Atual = vx::strToDecimalDef(lote.value(4));
    Largura_Atual = vx::strToDecimalDef(lote.value(5));
    Comprimento_Atual = vx::strToDecimalDef(lote.value(6));
    if (preenchido(11))
        edtDescr_Compl_Lote->setText(lote.value(11));
    if (preenchido(12))
        edtObservacao_Lote->setText(lote.value(12));
    dblkpCQ_Tipo_Revestimento->setKeyValue(preenchido(13) ? vx::Value(lote.value(13).trimmed()) : vx::Value());
    dblkpCE_Tipo_Protetivo->setKeyValue(preenchido(14) ? vx::Value(numeroInteiro(lote.value(14))) : vx::Value());
    // Released before the single rebuild below, which replaces the stored description loaded above
    // with one composed from the loaded values.
    --suspenderMudanca_;
    const int grupo = preenchido(15) ? Retornar_Grupo_Produto(numeroInteiro(lote.value(15))) : 0;
    dblkpCQ_Tipo_Revestimento->setEnabled(grupo == 4 || grupo == 13);
    dblkpCE_Tipo_Protetivo->setEnabled(grupo == 4 || grupo == 13);
    Montar_Descricao_do_Lote();
}

// ---------------------------------------------------------------- lot description

void TfrmCE_Inclui_Item::edtEspessuraChange()
{
    // The suspension is a counter, not a flag, so nested bulk fills stay silent until the
    // outermost one has finished.
    if (suspenderMudanca_ > 0)
        return;
    Montar_Descricao_do_Lote();
}

// Composes the text from the product part and a suffix with coating, protective and complement. It
// runs at each change of a measure, so the product data is read once and cached until
// Limpar_Dados_do_Produto clears it.
void TfrmCE_Inclui_Item::Montar_Descricao_do_Lote()
{
    if (ID_SubGrupo_Produto == 0) {
        const Vetor_Dinamico_Padrao produto = Select_Generico_Linha_SCE(
            QStringLiteral("Select T.ID_SubGrupo_Produto, Q.Descricao_Qualidade_Material, T.Descricao_Resu_Tipo_Produto,"
                           " P.Material_Decapado, P.Descricao_Produto, T.Descr_Editavel_CadProduto"
                           "  From CE_Produto P Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                           "   Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = P.ID_Qualidade_Material"
                           "  Where P.ID_Produto = ")
            + vx::sqlNumber(ID_Produto_Inicial));
        // If the product is not found the subgroup stays 0, so the query is repeated at the next
        // call instead of caching an empty result.
        if (!produto.isEmpty()) {
            ID_SubGrupo_Produto = numeroInteiro(produto.value(0));
            Descricao_Qualidade = produto.value(1).trimmed();
            Descricao_Resu_Tipo_Produto = produto.value(2).trimmed();
            Material_Decapado = produto.value(3).trimmed();
            Descr_Editavel_CadProduto = produto.value(5).trimmed();
            const QSignalBlocker bloqueio(edtMaterial);
            edtMaterial->setText(produto.value(4));
        }
    }

    // The suffix begins with a space, and each finish adds one after itself. Coating AB,
    // protective sign X and complement CD give " AB X CD"; with none of them only the single space
    // remains.
    QString sufixo = QStringLiteral(" ");
    if (!dblkpCQ_Tipo_Revestimento->keyValue().isNull())
        sufixo += dblkpCQ_Tipo_Revestimento->keyValue().toString().trimmed() + QLatin1Char(' ');
    if (!dblkpCE_Tipo_Protetivo->keyValue().isNull())
        sufixo += Retornar_Sigla_Tipo_Protetivo(int(dblkpCE_Tipo_Protetivo->keyValue().toInt())).trimmed() + QLatin1Char(' ');
    sufixo += edtDescr_Compl_Lote->text().trimmed();

    // Only an N leads to a description built from the measures. Any other value, including the
    // empty one of a product not found, uses the product's description as it stands, so the
    // measures then do not alter the text.
    if (Descr_Editavel_CadProduto != QLatin1String("N")) {
        edtDescr_Lote->setText(edtMaterial->text() + sufixo);
        return;
    }
    edtDescr_Lote->setText(Montar_Descricao_Produto(ID_SubGrupo_Produto, Descricao_Qualidade, Descricao_Resu_Tipo_Produto,
                                                    edtEspessura->valueAsTyped(), edtLargura->valueAsTyped(), edtComprimento->valueAsTyped(), edtBase->valueAsTyped(),
                                                    edtAba->valueAsTyped(), edtAbinha->valueAsTyped(), edtDiametro->valueAsTyped(), Material_Decapado, true)
                           + sufixo);
}

// ---------------------------------------------------------------- keys

bool TfrmCE_Inclui_Item::edtQuantidadeKeyPress(QKeyEvent &Key)
{
    // The thousands-separator key types the decimal separator.
    if (Key.text() != QLatin1String("."))
        return false;
    // The comma goes in at the cursor and replaces a selection, as typing would: a dot pressed
    // after 12 leaves "12,". Returning true then stops the dot itself.
    edtQuantidade->insert(QStringLiteral(","));
    return true;
}

// Claims comma and dot so that eventFilter drops them: neither can be typed into the supplier lot
// or the mill volume.
bool TfrmCE_Inclui_Item::edtLote_FornecedorKeyPress(QKeyEvent &Key)
{
    return Key.text() == QLatin1String(",") || Key.text() == QLatin1String(".");
}

// ---------------------------------------------------------------- confirming

bool TfrmCE_Inclui_Item::Validar_Tolerancia_de_Medidas()
{
    // The three measures are checked in screen order. The first one out of range shows its message
    // and takes the focus, so one problem is reported at a time.
    if (!dentroDaTolerancia(edtEspessura->valueAsTyped(), Espessura_Atual, kTolerancia_Espessura)) {
        vx::information(QStringLiteral("Espessura não permitida!"));
        edtEspessura->setFocus();
        return false;
    }
    const vx::Decimal largura = edtLargura->valueAsTyped();
    // Strips cut from a 510 reference (subgroups 1 and 2) may come in any width above 500.
    const bool tiraDe510 = Largura_Atual == vx::Decimal(510) && ID_Produto_Inicial > 0 && [this] {
        // Queried only when the reference width is 510 and a product is set, because the
        // conditions before it end the test early.
        const int subGrupo = Retornar_SubGrupo_Produto(ID_Produto_Inicial);
        return subGrupo == 1 || subGrupo == 2;
    }();
    // For these strips the limit is one-sided and excludes 500 itself: 500.5 and 900 pass, 500
    // fails. Other products with a reference of 510 stay within 505 to 515.
    if (tiraDe510 ? !(largura > vx::Decimal(500)) : !dentroDaTolerancia(largura, Largura_Atual, kTolerancia_Largura)) {
        vx::information(QStringLiteral("Largura não permitida"));
        edtLargura->setFocus();
        return false;
    }
    if (!dentroDaTolerancia(edtComprimento->valueAsTyped(), Comprimento_Atual, kTolerancia_Comprimento)) {
        vx::information(QStringLiteral("Comprimento não permitido!"));
        edtComprimento->setFocus();
        return false;
    }
    return true;
}

// Drops the first character, the series, and leaves the number: A000123 gives 000123. A text of
// one character or none gives an empty number.
QString TfrmCE_Inclui_Item::Numero_do_Lote_Fornecedor() const { return edtLote_Fornecedor->text().trimmed().mid(1); }

// Counts the customer's technical sheets in status 4 whose raw material code equals the supplier
// lot as typed. It shows its own message on failure, so the callers simply return.
bool TfrmCE_Inclui_Item::Verificar_Ficha_Tecnica(int ID_Terceiro)
{
    const QString quantidade = Select_Generico_Valor_SCE(
        QStringLiteral("Select Count(*)  From VD_Ficha_Tec_Cliente_Produto  Where ID_Terceiro = %1"
                       "    and ID_Status_FT_ClienteProduto in (4)    and LTrim(RTrim(Cod_Materia_Prima_Cliente)) = %2")
            .arg(vx::sqlNumber(ID_Terceiro), vx::sqlText(edtLote_Fornecedor->text().trimmed())));
    if (numeroInteiro(quantidade) >= 1)
        return true;
    vx::information(QStringLiteral("Não foi localizada a Ficha Técnica referente a Matéria-Prima que esta sendo recebida. Favor verificar!!!"));
    return false;
}

// Tells whether the supplier, being a branch of the group, really invoiced this lot on the invoice
// being received. The supplier is tied to the issuing company by an equal CNPJ, then invoice
// number, issue date, lot series and lot number must all match.
bool TfrmCE_Inclui_Item::Lote_na_NF_de_Transferencia()
{
    const QString lote = edtLote_Fornecedor->text().trimmed();
    bool numerico = false;
    // Converting to a number removes the leading zeros, so 000123 is compared as 123. The flag
    // separates a true zero from a text that is no number.
    const qint64 numero = Numero_do_Lote_Fornecedor().toLongLong(&numerico);
    if (lote.isEmpty() || !numerico)
        return false; // no lot number the branch could have invoiced
    const QString quantidade = Select_Generico_Valor_SFA(
        QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item A, FA_Nota_Fiscal B, PG_Empresa C, PG_Terceiro D"
                       "  Where B.ID_Serie = A.ID_Serie    and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal    and C.ID_Empresa = B.ID_Empresa"
                       "    and C.CNPJ_Empresa = D.CNPJ_CPF    and D.ID_Terceiro = %1    and B.ID_Nota_Fiscal = %2"
                       "    and B.Data_Emissao_NF_Fat = %3    and A.Serie_Lote_Item_Fat = %4    and A.ID_Lote_Item_Fat = %5")
            .arg(vx::sqlNumber(ID_Fornecedor), vx::sqlNumber(Nota_Fiscal_Recebimento), dataDaNota(Data_Emissao_NF_Recebimento),
                 vx::sqlText(lote.left(1)), vx::sqlNumber(numero)));
    return numeroInteiro(quantidade) >= 1;
}

// Runs the checks one after another and returns at the first failure, leaving the dialog open. The
// order matters where a later step relies on an earlier one, such as the upper-case supplier lot
// or the owner known to be set.
void TfrmCE_Inclui_Item::btnConfirmarClick()
{
    // Commits what is still being typed in the numeric boxes before the first check reads their
    // values.
    for (vx::DBCalcEdit *edit : {edtQuantidade, edtEspessura, edtLargura, edtComprimento, edtBase, edtAba, edtAbinha, edtDiametro})
        edit->commit();

    // 1. Tolerances of the dimensions.
    if (!Validar_Tolerancia_de_Medidas())
        return;
    // 2. Transfer from another branch: the supplier lot is the branch's series and number.
    const bool transferencia = Operacao_dos_CFOPs({QStringLiteral("151"), QStringLiteral("152")});
    // Only the part after the series letter has to be numeric here. Whether such a lot exists is
    // asked further down, on the invoice itself.
    if (transferencia && !Verificar_Texto_Numerico(Numero_do_Lote_Fornecedor())) {
        vx::information(QStringLiteral("O Lote do Fornecedor não está nos padrões do Sistema. Verifique!!!"));
        return;
    }
    // 3.
    edtLote_Fornecedor->setText(edtLote_Fornecedor->text().toUpper());
    // 4.
    if (ID_Proprietario_do_Lote <= 0) {
        vx::information(QStringLiteral("É obrigatório informar quem é o Proprietário do Lote!"));
        return;
    }
    // 5.
    if (edtDescr_Lote->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("A descrição do Lote deve ser obrigatoriamente informada!"));
        return;
    }
    // 6. Coating and protective only for groups 4 and 13.
    const int grupo = Grupo_do_Produto();
    if (grupo != 4 && grupo != 13) {
        dblkpCQ_Tipo_Revestimento->setKeyValue(vx::Value());
        dblkpCE_Tipo_Protetivo->setKeyValue(vx::Value());
    }
    // 7. One operation per invoice (the line being changed left out).
    QString sentenca =
        QStringLiteral("Select A.ID_Operacao_Entrada  From CE_Lote A, PG_Entrada_Saida B"
                       "  Where B.ID_Entrada_Saida = A.ID_Operacao_Entrada    and B.ID_Empresa = A.ID_Empresa"
                       "    and B.Identificador_CFOP <> '000'    and A.ID_Empresa = %1    and A.ID_Fornecedor = %2"
                       "    and A.Serie_NF_Recebimento = %3    and A.Nota_Fiscal_Recebimento = %4"
                       "    and A.Data_Emissao_NF_Recebimento = %5")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Fornecedor), vx::sqlText(Serie_NF_Recebimento),
                 vx::sqlNumber(Nota_Fiscal_Recebimento),
                 vx::sqlText(vx::formatDateTime(QStringLiteral("yyyymmdd"), Data_Emissao_NF_Recebimento.isValid()
                                                                                  ? Data_Emissao_NF_Recebimento
                                                                                  : vx::zeroDate())
                             + QStringLiteral(" 00:00:00")));
    // When a line is being changed, its own lot would report the old operation and block a change
    // of it, so that lot number is left out of the search.
    if (ID_Lote > 0)
        sentenca += QStringLiteral("    and A.ID_Lote <> ") + vx::sqlNumber(ID_Lote);
    const int operacaoDaNota = numeroInteiro(Select_Generico_Valor_SCE(sentenca));
    // No earlier lot on the invoice gives 0, and the first line may then use any operation. Later
    // lines have to repeat the operation found.
    if (operacaoDaNota > 0 && operacaoDaNota != Operacao_Escolhida()) {
        vx::information(QStringLiteral("Não é permitido selecionar 2 CFOP´s diferentes para este Recebimento"));
        return;
    }
    // 8.
    if (edtLote_Fornecedor->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar o Número do Lote do Fornecedor!"));
        return;
    }
    // 9. The customer's technical sheet of the raw material.
    const int empresa = Terceiro_da_Empresa();
    // Decides which party's technical sheet counts: the supplier's for the company's own material,
    // the owner's for material of others.
    const bool materialDaEmpresa = ID_Proprietario_do_Lote == empresa;
    // For own material the sheet is required only if the supplier also carries the name tested
    // below; for material of others the owner's being a programming customer is enough.
    if (Verificar_Cliente_de_Programacao(ID_Fornecedor) && materialDaEmpresa) {
        if (Retornar_Nome_Fantasia_Terceiro(ID_Fornecedor).toUpper().contains(QLatin1String("ZAVOV"))
            && !Verificar_Ficha_Tecnica(ID_Fornecedor))
            return;
    } else if (!materialDaEmpresa && Verificar_Cliente_de_Programacao(ID_Proprietario_do_Lote)) {
        if (!Verificar_Ficha_Tecnica(ID_Proprietario_do_Lote))
            return;
    }
    // 10. Material of third parties without the mill's coil or heat.
    if (!materialDaEmpresa && edtVolume_da_Usina_Mat_Terceiros->text().trimmed().isEmpty()
        && !vx::confirm(QStringLiteral("Não foi informado o Volume / Corrida da Usina. Esta informação é importanto quando do "
                                       "recebimento de Materiais de Terceiros. Continuar assim mesmo?")))
        return;
    // 11. The lot must be on the branch's transfer invoice.
    if (transferencia && ID_Produto_Inicial > 0 && grupo != 6 && !Lote_na_NF_de_Transferencia()) {
        vx::information(QStringLiteral("Número do Lote do Fornecedor informado não existe na NF de Transferência emitida na Filial. "
                                       "Favor verificar!!!"));
        return;
    }
    // 12. Dimensions suited to the product.
    const QString medidas = Validar_Medidas_do_Produto(ID_Produto_Inicial, 0, edtEspessura->valueAsTyped(), edtLargura->valueAsTyped(),
                                                       edtComprimento->valueAsTyped(), edtBase->valueAsTyped(), edtAba->valueAsTyped(), edtAbinha->valueAsTyped(),
                                                       edtDiametro->valueAsTyped());
    // The validation returns the text of the problem, and an empty text means that the measures
    // suit the product.
    if (!medidas.isEmpty()) {
        vx::information(medidas);
        return;
    }
    // 13.
    if (edtQuantidade->valueAsTyped() > kQuantidade_Maxima) {
        vx::information(QStringLiteral("Impossível realizar esta operação! Quantidade não pode exceder ") + QStringLiteral("40")
                        + QStringLiteral(" Ton!"));
        return;
    }
    // 14. Everything filled in.
    const bool loteExistente = !Serie_Lote.isEmpty() && ID_Lote != 0;
    // The certificate is demanded only for a new lot, since a line with series and number already
    // has its lot. An order is demanded only when the operation's flag is S.
    if (edtQuantidade->text().trimmed().isEmpty() || ID_Produto_Inicial <= 0 || edtMaterial->text().trimmed().isEmpty()
        || Operacao_Escolhida() < 1 || (cboCertificado->currentIndex() < 0 && !loteExistente)
        || (Coluna_da_Operacao(QStringLiteral("Exige_Pedido_de_Compra")) == QLatin1String("S") && ID_Pedido_Compra <= 0)) {
        vx::information(kPreencha_Todos);
        return;
    }
    // 15.
    boolGravacao_Efetuada = true;
    // Nothing has been stored at this point: the opener finds the line in the members and
    // controls, with boolGravacao_Efetuada telling it that the checks were passed.
    accept();
}

void registerWindows_UfrmCE_Inclui_Item()
{
    vx::registerWindow<TfrmCE_Inclui_Item>(QStringLiteral("TfrmCE_Inclui_Item"));
}
