/*
 * A modal product search that turns what the user fills in into one select on CE_Produto. The
 * opener sets the inputs before the first show; showEvent reads them once, fixes the company and
 * layout, then loads the groups, whose choice loads the types. Filtering checks the form and
 * builds the sentence. With the grid it lists the products and a double click picks one; without
 * it the window closes and the sentence itself is the result. Results leave as properties written
 * in done(). Numeric keys and dimensions use 0 for "not given" throughout, and the chosen lot and
 * quality live in ID fields beside the edits that show their text.
 */
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmProcura_Comportamento.h"
#include "client/stock/Grupos_Produto.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DecimalKey.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace ProcuraProduto {

// Heights of the window: the whole search, the filter mode without the list, and what the
// reduced layout of non-productive material leaves out (the dimension box and its margin).
constexpr int kLarguraJanela = 640;
constexpr int kAlturaJanela = 560;
// Enough for the filter button, which ends at 244 + 26 = 270; the grid and its label below are
// hidden in that mode.
constexpr int kAlturaSemGrade = 280;
// Taken from the top of the button, label and grid and from the window height: the button goes
// from 244 to 125, and a window without the grid from 280 to 161.
constexpr int kDeslocamentoImprodutivos = 119;

using namespace Grupos_Produto;

// Groups searched by description instead of quality and lot. The answer drives both the layout and
// the exemption from the quality and thickness check in btnFiltrarClick, so a group added here
// changes both.
bool Grupo_por_Descricao(int grupo)
{
    return grupo == kGrupoSubProdutos || grupo == kGrupoImprodutivos || grupo == kGrupoRestrito;
}

// One row of the dimension box. Coluna goes unchanged into the SQL, the dataset field and the
// object names of the edits, so it must be the exact column name and plain ASCII; Legenda may
// carry accents and is read as UTF-8.
struct Dimensao_Produto {
    const char *Coluna;  // column of CE_Produto and name of the edits
    const char *Legenda;
    const char *Formato;
};

// The order is a contract: the edits are indexed by position here and by the constants Espessura,
// Base and Diametro, and mniNovoClick and Aplicar_Sugestao list the product's measures in the same
// order. Moving a row without the others would put a value in the wrong dimension.
constexpr std::array<Dimensao_Produto, TfrmCE_Procura_Produto::Quantidade_Dimensoes> kDimensoes = {{
    {"Espessura", "Espessura", "####00.00"},
    {"Largura", "Largura", "####0.00"},
    {"Comprimento", "Comprimento", "####0.00"},
    {"Base", "Base", "####0.00"},
    {"Aba", "Aba", "####0.00"},
    {"Abinha", "Abinha", "####0.00"},
    {"Diametro", "Diâmetro", "####00.00"},
}};

// Gives the widget its parent, which then owns and deletes it, its object name and its fixed
// place. Coordinates are relative to that parent, so those inside grpDimensoes start at the box's
// corner.
template <class W>
W *colocar(W *widget, QWidget *parent, const QString &name, int x, int y, int w, int h)
{
    widget->setParent(parent);
    vx::named(widget, name)->setGeometry(x, y, w, h);
    return widget;
}

template <class W>
W *criar(QWidget *parent, const QString &name, int x, int y, int w, int h)
{
    // Decided at compile time: a type with no constructor taking a QWidget parent is built bare
    // and gets its parent in colocar.
    if constexpr (std::is_constructible_v<W, QWidget *>)
        return colocar(new W(parent), parent, name, x, y, w, h);
    else
        return colocar(new W(), parent, name, x, y, w, h);
}

// The buddy must already exist, so the edit or combo is created before its caption. The width
// passed is 0 because adjustSize sets the real one once the text is in.
QLabel *legenda(QWidget *parent, const QString &name, const QString &text, int x, int y, QWidget *buddy)
{
    QLabel *label = criar<QLabel>(parent, name, x, y, 0, 16);
    label->setText(text);
    label->setBuddy(buddy);
    label->adjustSize(); // as wide as its text, over nothing beside it
    return label;
}

// An invalid QVariant, such as a property nobody set, gives 0, which the callers read as "none".
int inteiro(const QVariant &v) { return v.toInt(); }

} // namespace ProcuraProduto

using namespace ProcuraProduto;

// Builds the window and binds the datasets but opens none of them: the company and the
// restrictions on groups arrive from the opener after construction, so the lists wait for the
// first show.
TfrmCE_Procura_Produto::TfrmCE_Procura_Produto(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Procura_Produto"));
    setWindowTitle(QStringLiteral("Procura de Produtos"));
    resize(kLarguraJanela, kAlturaJanela);

    dblkpGrupo_Produto = criar<vx::DBLookupComboBox>(this, QStringLiteral("dblkpGrupo_Produto"), 8, 24, 300, 22);
    lblGrupo_Produto = legenda(this, QStringLiteral("lblGrupo_Produto"), QStringLiteral("Grupo do Produto"), 8, 8, dblkpGrupo_Produto);
    dblkpTipo_Produto = criar<vx::DBLookupComboBox>(this, QStringLiteral("dblkpTipo_Produto"), 320, 24, 310, 22);
    lblTipo_Produto = legenda(this, QStringLiteral("lblTipo_Produto"), QStringLiteral("Tipo do Produto"), 320, 8, dblkpTipo_Produto);

    editDescricao_Qualidade = criar<QLineEdit>(this, QStringLiteral("editDescricao_Qualidade"), 8, 68, 270, 22);
    editDescricao_Qualidade->setReadOnly(true);
    lblQualidade = legenda(this, QStringLiteral("lblQualidade"), QStringLiteral("Qualidade"), 8, 52, editDescricao_Qualidade);
    btnBuscar_Qualidade = criar<QToolButton>(this, QStringLiteral("btnBuscar_Qualidade"), 282, 68, 26, 22);
    btnBuscar_Qualidade->setIcon(vx::icon(QStringLiteral("procurar")));
    btnBuscar_Qualidade->setAccessibleName(QStringLiteral("Qualidade"));
    vx::onClick(btnBuscar_Qualidade, [this] { btnBuscar_QualidadeClick(); });
    // Shares the place of the quality edit and its button (x 8 to 308, y 68). Only one of the two
    // sets may be visible; Layout_por_Descricao swaps them.
    edtDescricao_Produto = criar<QLineEdit>(this, QStringLiteral("edtDescricao_Produto"), 8, 68, 300, 22);
    lblDescricao_Produto = legenda(this, QStringLiteral("lblDescricao_Produto"), QStringLiteral("Descrição do Produto"), 8, 52,
                                   edtDescricao_Produto);
    edtDescricao_Produto->hide();
    lblDescricao_Produto->hide();

    rgDecapOleado = criar<vx::DBRadioGroup>(this, QStringLiteral("rgDecapOleado"), 320, 50, 150, 42);
    rgDecapOleado->setTitle(QStringLiteral("Decapado / Oleado"));
    // The positions matter elsewhere: 0 is "Sim", 1 is "Não" and -1 no choice, as tested in
    // Montar_Sentenca and mniNovoClick.
    rgDecapOleado->setItems({QStringLiteral("Sim"), QStringLiteral("Não")}, {}, 2);

    edtLote = criar<QLineEdit>(this, QStringLiteral("edtLote"), 480, 68, 80, 22);
    edtLote->setMaxLength(7);
    lblLote = legenda(this, QStringLiteral("lblLote"), QStringLiteral("Lote"), 480, 52, edtLote);
    edtDescricao_Lote = criar<QLineEdit>(this, QStringLiteral("edtDescricao_Lote"), 8, 112, 622, 22);
    edtDescricao_Lote->setReadOnly(true);
    lblDescricao_Lote = legenda(this, QStringLiteral("lblDescricao_Lote"), QStringLiteral("Descrição do Lote"), 8, 96, edtDescricao_Lote);

    grpDimensoes = criar<QGroupBox>(this, QStringLiteral("grpDimensoes"), 8, 138, 622, 100);
    grpDimensoes->setTitle(QStringLiteral("Dimensões"));
    // Four pairs to a row, 152 apart, rows 40 apart. Index 5 (Abinha) falls in column 1 of row 1:
    // x = 8 + 152 = 160, y = 18 + 40 = 58.
    for (int i = 0; i < Quantidade_Dimensoes; ++i) {
        const QString coluna = QString::fromLatin1(kDimensoes[std::size_t(i)].Coluna);
        const int x = 8 + (i % 4) * 152, y = 18 + (i / 4) * 40;
        edtInicial[std::size_t(i)] = criar<QLineEdit>(grpDimensoes, QStringLiteral("edt%1_Inicial").arg(coluna), x, y + 16, 62, 22);
        // "até" as wide as its text between the two edits.
        QLabel *ate = criar<QLabel>(grpDimensoes, QStringLiteral("lbl%1_Ate").arg(coluna), x + 64, y + 19, 0, 16);
        ate->setText(QStringLiteral("até"));
        ate->adjustSize();
        // Placed from the measured width of "até", so adjustSize has to run first. right() is the
        // label's last pixel, so + 3 leaves a gap of two pixels, the same as on the label's other
        // side.
        edtFinal[std::size_t(i)] =
            criar<QLineEdit>(grpDimensoes, QStringLiteral("edt%1_Final").arg(coluna), ate->geometry().right() + 3, y + 16, 62, 22);
        ate->setBuddy(edtFinal[std::size_t(i)]);
        legenda(grpDimensoes, QStringLiteral("lbl%1").arg(coluna), QString::fromUtf8(kDimensoes[std::size_t(i)].Legenda), x, y,
                edtInicial[std::size_t(i)]);
        for (QLineEdit *edit : {edtInicial[std::size_t(i)], edtFinal[std::size_t(i)]}) {
            edit->setAlignment(Qt::AlignRight);
            vx::typeDecimalWithThousandsKey(edit);
        }
        // Only the initial edit is watched: leaving it fills the final one through edtInicialExit,
        // while leaving the final edit has no effect on the first.
        edtInicial[std::size_t(i)]->installEventFilter(this);
    }

    // A speed button: it takes no focus, so "Filtrar" sees the lot edit still focused.
    btnFiltrar = criar<QPushButton>(this, QStringLiteral("btnFiltrar"), 8, 244, 100, 26);
    btnFiltrar->setText(QStringLiteral("Filtrar"));
    btnFiltrar->setFocusPolicy(Qt::NoFocus);
    btnFiltrar->setIcon(vx::icon(QStringLiteral("filtrar")));
    vx::onClick(btnFiltrar, [this] { btnFiltrarClick(); });

    gridSelecao_Produtos = criar<vx::DBGrid>(this, QStringLiteral("gridSelecao_Produtos"), 8, 292, 622, 260);
    lblProdutos_Encontrados = legenda(this, QStringLiteral("lblProdutos_Encontrados"), QStringLiteral("Produtos Encontrados"), 8, 276,
                                      gridSelecao_Produtos);

    // The result's fields; the grid shows the description and the fiscal classification.
    vx::declareFields(cdsCE_Produto, {
        {"Descricao_Produto", "Produto", vx::FieldType::String, 80},
        {"Codigo_Classif_Fiscal", "Classificação Fiscal", vx::FieldType::Integer},
        {"ID_Produto", "Código", vx::FieldType::Integer, 0, vx::Hidden},
        {"ID_Tipo_Produto", "Tipo", vx::FieldType::Integer, 0, vx::Hidden},
        {"ID_Qualidade_Material", "Qualidade", vx::FieldType::Integer, 0, vx::Hidden},
        {"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden},
        {"Codigo_Unidade", "Unidade", vx::FieldType::FixedString, 3, vx::Hidden},
    });
    // Declared hidden from the same table, so the dimension columns have their type and two
    // decimals in the dataset without appearing in the grid.
    for (const Dimensao_Produto &d : kDimensoes)
        vx::declareField(cdsCE_Produto, {QString::fromLatin1(d.Coluna), QString::fromUtf8(d.Legenda), vx::FieldType::BCD, 2, vx::Hidden});
    cdsCE_Produto.setOnlyDeclaredVisible(true); // the search reads every column of the product
    dsCE_Produto.setDataSet(&cdsCE_Produto);
    gridSelecao_Produtos->setDataSource(&dsCE_Produto);
    gridSelecao_Produtos->setReadOnly(true);
    gridSelecao_Produtos->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridSelecao_Produtos->onDoubleClick = [this] { gridSelecao_ProdutosDblClick(); };

    cdsCE_Grupo_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"));
    cdsTipo_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"));
    cdsCE_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"));
    dblkpGrupo_Produto->setListSource(&cdsCE_Grupo_Produto);
    dblkpGrupo_Produto->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    // Choosing a group has to reload the types, since that list depends on the group. FormActivate
    // and Aplicar_Sugestao set the key and leave the reload to this handler.
    dblkpGrupo_Produto->onChange = [this] { vx::guarded([this] { dblkpGrupo_ProdutoChange(); }); };
    dblkpTipo_Produto->setListSource(&cdsTipo_Produto);
    dblkpTipo_Produto->setLookupField(QStringLiteral("ID_Tipo_Produto"));
    dblkpTipo_Produto->setLookupDisplay(QStringLiteral("Descricao_Tipo_Produto"));
    dblkpTipo_Produto->onChange = [this] { vx::guarded([this] { dblkpTipo_ProdutoChange(); }); };
    edtLote->installEventFilter(this);

    // The product register opens the search to filter its own list: no new product from here.
    const bool registroDeProdutos = owner && owner->objectName() == QLatin1String("frmCE_Produto");
    if (!registroDeProdutos && frmMain->Verificar_Comportamento_Entidade(35, false)) {
        PopupNovo = vx::named(new QMenu(this), QStringLiteral("PopupNovo"));
        mniNovo = vx::named(PopupNovo->addAction(QStringLiteral("Inserir Novo Produto")), QStringLiteral("mniNovo"));
        mniNovo->setToolTip(QStringLiteral("Inserir novo produto"));
        mniNovo->setStatusTip(QStringLiteral("Inserir novo produto"));
        QObject::connect(mniNovo, &QAction::triggered, this, [this] { vx::guarded([this] { mniNovoClick(); }); });
        setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal gives the position within the window, while popup wants screen coordinates.
        QObject::connect(this, &QWidget::customContextMenuRequested, this,
                         [this](const QPoint &pos) { PopupNovo->popup(mapToGlobal(pos)); });
    } else {
        setContextMenuPolicy(Qt::NoContextMenu);
    }
}

void TfrmCE_Procura_Produto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show and activation steps run once: the quality tree closing must not reset the group
    // and type the user chose.
    if (ativado_)
        return;
    // Set before the steps run, so a window shown again while they are still going, or after one
    // of them failed, does not start them over. The properties come first because FormShow and
    // FormActivate work from the fields they fill.
    ativado_ = true;
    Ler_Propriedades();
    vx::guarded([this] {
        FormShow();
        FormActivate();
    });
}

// Copies the opener's properties into the public fields. A property that was not set comes back
// invalid and leaves its field alone, so an opener that writes the fields directly is not
// overwritten.
void TfrmCE_Procura_Produto::Ler_Propriedades()
{
    auto ler = [this](const char *nome, auto aplicar) {
        const QVariant v = vx::takeProperty(this, nome);
        if (v.isValid())
            aplicar(v);
    };
    ler("Procura_Com_Grid", [this](const QVariant &v) { Procura_Com_Grid = v.toBool(); });
    ler("Somente_Materiais_Produtivos", [this](const QVariant &v) { Somente_Materiais_Produtivos = v.toBool(); });
    ler("Somente_Materiais_Improdutivos", [this](const QVariant &v) { Somente_Materiais_Improdutivos = v.toBool(); });
    ler("Permitir_Alteracao_Qualidade", [this](const QVariant &v) { Permitir_Alteracao_Qualidade = v.toBool(); });
    ler("ID_Empresa_Fat_Transferencia", [this](const QVariant &v) { ID_Empresa_Fat_Transferencia = inteiro(v); });
    ler("Produto_Sugerido", [this](const QVariant &v) { Produto_Sugerido = v.value<TProduto>(); });
}

// Accepting, cancelling and closing a dialog all end here. The results are published before
// QDialog::done, because that call ends the modal loop and lets the opener go on to read them.
void TfrmCE_Procura_Produto::done(int result)
{
    setProperty("Selecao_Efetuada", Selecao_Efetuada);
    setProperty("Codigo_Classificacao_Fiscal", Codigo_Classificacao_Fiscal);
    setProperty("Sentenca_SQL_Filtro_de_Produtos", Sentenca_SQL_Filtro_de_Produtos);
    setProperty("ID_Grupo_Produto_Selecionado", ID_Grupo_Produto_Selecionado);
    // The chosen product for openers through the registry (0: none).
    const bool escolhido = Selecao_Efetuada && cdsCE_Produto.active() && !cdsCE_Produto.isEmpty();
    setProperty("ID_Produto_Selecionado", escolhido ? cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger() : 0);
    QDialog::done(result);
}

// Stands in for exit events: it sees the focus leave the lot and initial edits before they handle
// it themselves. The event is passed on to the base class, since swallowing it would keep the edit
// from noticing that it lost the focus.
bool TfrmCE_Procura_Produto::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A message box or a menu taking the focus is no exit.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) {
            if (watched == edtLote)
                vx::guarded([this] { edtLoteExit(); });
            for (int i = 0; i < Quantidade_Dimensoes; ++i)
                if (watched == edtInicial[std::size_t(i)])
                    vx::guarded([this, i] { edtInicialExit(i); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCE_Procura_Produto::FormShow()
{
    // Settled before FormActivate because the type list, the lot lookup and the final sentence are
    // limited to this company. A transfer company of 1 or more wins over the current one.
    ID_Empresa_do_Filtro = ID_Empresa_Fat_Transferencia >= 1 ? ID_Empresa_Fat_Transferencia : frmMain->Empresa_Atual;
    if (!Procura_Com_Grid) {
        gridSelecao_Produtos->hide();
        lblProdutos_Encontrados->hide();
        resize(width(), kAlturaSemGrade);
    }
    // The group list is limited to one group in this mode, so quality and dimensions have no use.
    // What lay below the dimension box moves up and the window shrinks by the same amount: 560
    // becomes 441 with the grid, 280 becomes 161 without.
    if (Somente_Materiais_Improdutivos) {
        rgDecapOleado->hide();
        grpDimensoes->hide();
        lblQualidade->hide();
        editDescricao_Qualidade->hide();
        btnBuscar_Qualidade->hide();
        lblDescricao_Produto->show();
        edtDescricao_Produto->show();
        for (QWidget *w : {static_cast<QWidget *>(gridSelecao_Produtos), static_cast<QWidget *>(lblProdutos_Encontrados),
                           static_cast<QWidget *>(btnFiltrar)})
            w->move(w->x(), w->y() - kDeslocamentoImprodutivos);
        resize(width(), height() - kDeslocamentoImprodutivos);
    }
    // For these two openers the lot edit follows Permitir_Alteracao_Qualidade, as a lot fixes the
    // product and with it the quality. Under other owners it stays enabled.
    const QString dono = parent() ? parent()->objectName() : QString();
    if (dono == QLatin1String("frmPR_Ordem_Producao_Proc_Item") || dono == QLatin1String("frmCE_Lote_Cadastro"))
        edtLote->setEnabled(Permitir_Alteracao_Qualidade);
}

// Loads the groups the opener allows and selects the first, then lets a suggested product override
// that choice. The two restrictions exclude each other, so with both set the list is empty.
void TfrmCE_Procura_Produto::FormActivate()
{
    QString sentenca = QStringLiteral("Select * From CE_Grupo_Produto");
    QStringList condicoes;
    if (Somente_Materiais_Improdutivos)
        condicoes << QStringLiteral("ID_Grupo_Produto = 7");
    if (Somente_Materiais_Produtivos)
        condicoes << QStringLiteral("ID_Grupo_Produto <> 7");
    if (!condicoes.isEmpty())
        sentenca += QStringLiteral(" Where ") + condicoes.join(QStringLiteral(" and "));
    Reabrir_Tabela(cdsCE_Grupo_Produto, sentenca);
    cdsCE_Grupo_Produto.first();
    // With no group there is no key to set, so the handler is called directly; it still has to
    // open the type list, for group 0, and set the layout.
    if (!cdsCE_Grupo_Produto.isEmpty())
        dblkpGrupo_Produto->setKeyValue(cdsCE_Grupo_Produto.fieldByName(QStringLiteral("ID_Grupo_Produto"))->value());
    else
        dblkpGrupo_ProdutoChange();
    if (Produto_Sugerido.ID_Tipo_Produto > 0 || Produto_Sugerido.ID_Grupo_Produto > 0)
        Aplicar_Sugestao();
}

// Checks run from the general to the particular, and the results are stored only after the last
// one passes, so a refused search leaves the earlier sentence and group untouched.
void TfrmCE_Procura_Produto::btnFiltrarClick()
{
    // The button takes no focus, so the lot just typed has not been checked yet. edtLoteExit moves
    // the focus on only when it finds the lot; focus still in the edit means there is nothing to
    // search with, and the click ends here.
    if (edtLote->hasFocus()) {
        edtLoteExit(true);
        if (edtLote->hasFocus())
            return;
    }
    const int grupo = Grupo_Escolhido();
    // The type is required in both modes, except for the non-productive group or when a lot was
    // typed, since a lot leads to its product without the type.
    if (grupo != kGrupoImprodutivos && Tipo_Escolhido() <= 0 && edtLote->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o Tipo do Produto!"));
        return;
    }
    if (Procura_Com_Grid) {
        if (grupo <= 0) {
            vx::information(QStringLiteral("Deve ser informado o Grupo de Produtos!"));
            return;
        }
        // Keeps the list from being read with too wide a filter. Description groups, services and
        // products with a base or a diameter are exempt; the rest need a quality or quality group
        // and both thicknesses, or a lot that was found. Thickness 2 to 3 with no quality is
        // refused; with a quality it goes through.
        if (!Grupo_por_Descricao(grupo) && Valor(edtInicial[Base]) == 0 && Valor(edtInicial[Diametro]) == 0
            && SubGrupo_do_Tipo_Escolhido() != kSubGrupoServico) {
            const bool semQualidade = ID_Grupo_de_Qualidade_Selecionada <= 0 && ID_Qualidade_Selecionada <= 0;
            const bool semEspessura = Valor(edtInicial[Espessura]) == 0 || Valor(edtFinal[Espessura]) == 0;
            if ((semQualidade || semEspessura) && !Lote_Encontrado()) {
                vx::information(QStringLiteral("Tipo de produto exige que seja informado: Qualidade, Espessura Inicial e Espessura Final!"));
                dblkpTipo_Produto->setFocus();
                return;
            }
        }
    }
    ID_Grupo_Produto_Selecionado = grupo;
    Sentenca_SQL_Filtro_de_Produtos = Montar_Sentenca();
    // With the grid the sentence gets its order and the window stays open for the choice. Without
    // it the opener receives the sentence unordered, and nothing is read here.
    if (Procura_Com_Grid) {
        Sentenca_SQL_Filtro_de_Produtos += QStringLiteral(" Order By Descricao_Produto");
        Reabrir_Tabela(cdsCE_Produto, Sentenca_SQL_Filtro_de_Produtos);
    } else {
        accept();
    }
}

// Closes the window even when the list is empty, with Selecao_Efetuada false, so an accepted
// dialog alone does not mean a product was chosen. The current record must stay where it is, as
// done() reads the product ID from it.
void TfrmCE_Procura_Produto::gridSelecao_ProdutosDblClick()
{
    Selecao_Efetuada = cdsCE_Produto.active() && !cdsCE_Produto.isEmpty();
    if (Selecao_Efetuada)
        Codigo_Classificacao_Fiscal = int(cdsCE_Produto.fieldByName(QStringLiteral("Codigo_Classif_Fiscal"))->asInteger());
    accept();
}

// Lists the types of the chosen group in the filter's company; with no group the query asks for
// group 0. The layout comes after, because it depends on the new group.
void TfrmCE_Procura_Produto::dblkpGrupo_ProdutoChange()
{
    Reabrir_Tabela(cdsTipo_Produto, QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = %1 and ID_Grupo_Produto = %2 "
                                                   "Order By Descricao_Tipo_Produto")
                                        .arg(ID_Empresa_do_Filtro)
                                        .arg(std::max(Grupo_Escolhido(), 0)));
    Layout_por_Descricao(Grupo_por_Descricao(Grupo_Escolhido()));
}

// A service type switches to the search by description even when its group does not, so the layout
// is decided again at each change of type.
void TfrmCE_Procura_Produto::dblkpTipo_ProdutoChange()
{
    Layout_por_Descricao(SubGrupo_do_Tipo_Escolhido() == kSubGrupoServico || Grupo_por_Descricao(Grupo_Escolhido()));
}

void TfrmCE_Procura_Produto::btnBuscar_QualidadeClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [this](QWidget &arvore) {
            arvore.setProperty("ID_Empresa_do_Filtro", ID_Empresa_do_Filtro);
            // A product list needs one definite quality, so whole groups are barred with the grid;
            // a plain filter may take a group.
            arvore.setProperty("Nao_Permitir_Selecao_de_Grupo", Procura_Com_Grid);
            arvore.setProperty("ID_Grupo_Produto", Grupo_Escolhido());
        },
        [this](QWidget &arvore) {
            // Cleared before reading the answer, so a tree that reports neither a group nor a
            // quality leaves no old quality filter behind.
            ID_Grupo_de_Qualidade_Selecionada = 0;
            ID_Qualidade_Selecionada = 0;
            editDescricao_Qualidade->clear();
            const int grupo = inteiro(arvore.property("ID_Qualidade_Material_Grupo"));
            if (grupo > 0) {
                ID_Grupo_de_Qualidade_Selecionada = grupo;
                editDescricao_Qualidade->setText(arvore.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString());
            }
            const int qualidade = inteiro(arvore.property("ID_Qualidade_Material"));
            if (qualidade > 0)
                ID_Qualidade_Selecionada = qualidade;
        });
}

// Checks the typed lot and keeps its product in ID_Produto_Lote. Por_Filtrar is true only when
// btnFiltrarClick calls it, with the focus still in the edit; there a found lot also moves the
// focus on.
void TfrmCE_Procura_Produto::edtLoteExit(bool Por_Filtrar)
{
    if (verificandoLote_)
        return;
    // The message boxes, setFocus and focusNextChild below can change the focus and bring the
    // event filter back here. The flag makes that inner call return at once, so no message is
    // repeated.
    verificandoLote_ = true;
    // The destructor lowers the flag on each return and also on an exception; a flag left up would
    // stop lots from being checked for the rest of the window's life.
    const struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{verificandoLote_};

    // Emptied before any check: a filled description is what Lote_Encontrado goes by, so a wrong
    // lot must not keep the data of the one before.
    edtDescricao_Lote->clear();
    ID_Produto_Lote = 0;
    QString lote = edtLote->text().trimmed();
    if (lote.isEmpty())
        return;
    qint64 numero = 0;
    QString serie;
    if (!Validar_Numero_de_Lote(lote, numero, serie)) {
        vx::information(QStringLiteral("Lote Inválido!"));
        edtLote->setFocus();
        return;
    }
    // Puts back the text as the validation left it, since lote is passed to it along with the
    // number and series it fills.
    edtLote->setText(lote);
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCE(
        QStringLiteral("Select Descricao_Lote, ID_Produto From CE_Lote Where ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3")
            .arg(ID_Empresa_do_Filtro)
            .arg(vx::sqlText(serie))
            .arg(numero));
    if (linha.isEmpty()) {
        vx::information(QStringLiteral("Lote Inexistente"));
        return;
    }
    edtDescricao_Lote->setText(linha.value(0));
    ID_Produto_Lote = linha.value(1).toInt();
    // Signals success to btnFiltrarClick, which tests whether the edit still has the focus.
    if (Por_Filtrar)
        focusNextChild();
}

// Opens the product register for insertion with what was already typed in the search. It is
// refused when the search looks at another company, because the new product would not belong to
// the one being searched.
void TfrmCE_Procura_Produto::mniNovoClick()
{
    if (ID_Empresa_do_Filtro != frmMain->Empresa_Atual) {
        vx::information(QStringLiteral("Inclusão não permitida pois o produto não pertence a empresa atual!"));
        return;
    }
    TProduto produto;
    // Only an explicit "Sim" outside the non-productive mode gives "S"; "Não" and no choice both
    // give "N".
    produto.Material_Decapado = rgDecapOleado->itemIndex() == 0 && !Somente_Materiais_Improdutivos ? QStringLiteral("S")
                                                                                                   : QStringLiteral("N");
    // Pointers to the measures in the order of kDimensoes, so the loop can fill them by index.
    // Only initial values above 0 are copied; the final ones are ignored, since a product has one
    // measure and not a range.
    double *medidas[Quantidade_Dimensoes] = {&produto.Espessura, &produto.Largura, &produto.Comprimento, &produto.Base,
                                            &produto.Aba,       &produto.Abinha,  &produto.Diametro};
    for (int i = 0; i < Quantidade_Dimensoes; ++i) {
        const double inicial = Valor(edtInicial[std::size_t(i)]);
        if (inicial > 0)
            *medidas[i] = inicial;
    }
    produto.ID_Tipo_Produto = std::max(Tipo_Escolhido(), 0);
    if (ID_Qualidade_Selecionada > 0) {
        produto.ID_Qualidade_Material = ID_Qualidade_Selecionada;
        produto.Descricao_Qualidade_Material = editDescricao_Qualidade->text();
    }
    // The lambda holds produto by reference, so it must run before this method returns. fromValue
    // puts a copy in the property, and the register does not depend on the local variable.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Produto"), this, [&produto](QWidget &cadastro) {
        cadastro.setProperty("Inserir_Novo_Produto", true);
        cadastro.setProperty("Produto", QVariant::fromValue(produto));
    });
}

// Turns a single value into an exact range: 3 typed in an empty Largura pair gives 3 to 3. A final
// value other than 0 is kept, even when it is below the initial one.
void TfrmCE_Procura_Produto::edtInicialExit(int Dimensao)
{
    QLineEdit *inicial = edtInicial[std::size_t(Dimensao)];
    QLineEdit *final = edtFinal[std::size_t(Dimensao)];
    if (Valor(final) == 0 && !inicial->text().trimmed().isEmpty())
        final->setText(vx::formatFloat(QString::fromLatin1(kDimensoes[std::size_t(Dimensao)].Formato), Valor(inicial)));
}

// An empty edit counts as 0, the same as a typed 0, and the callers take both as "not filled in".
double TfrmCE_Procura_Produto::Valor(const QLineEdit *edit)
{
    const QString texto = edit->text().trimmed();
    return texto.isEmpty() ? 0.0 : vx::strToFloat(texto);
}

int TfrmCE_Procura_Produto::Grupo_Escolhido() const
{
    const vx::Value chave = dblkpGrupo_Produto->keyValue();
    return chave.isNull() ? 0 : int(chave.toInt());
}

int TfrmCE_Procura_Produto::Tipo_Escolhido() const
{
    const vx::Value chave = dblkpTipo_Produto->keyValue();
    return chave.isNull() ? 0 : int(chave.toInt());
}

// Looks the subgroup up in the type list already loaded, without another query. It gives 0 with no
// type chosen, with the list closed or empty, or when the type has no subgroup.
int TfrmCE_Procura_Produto::SubGrupo_do_Tipo_Escolhido() const
{
    if (Tipo_Escolhido() <= 0 || !cdsTipo_Produto.active() || cdsTipo_Produto.isEmpty())
        return 0;
    const vx::Value subgrupo = cdsTipo_Produto.lookup(QStringLiteral("ID_Tipo_Produto"), vx::Value(Tipo_Escolhido()),
                                                      QStringLiteral("ID_SubGrupo_Produto"));
    return subgrupo.isNull() ? 0 : int(subgrupo.toInt());
}

// The description serves as the flag: edtLoteExit fills it only after the lot was read, and
// Layout_por_Descricao empties it together with ID_Produto_Lote.
bool TfrmCE_Procura_Produto::Lote_Encontrado() const { return !edtDescricao_Lote->text().trimmed().isEmpty(); }

// Swaps the quality and lot fields for the description and empties the side being hidden.
// Montar_Sentenca reads the edits and IDs whether visible or not, so a value left in a hidden
// field would narrow the search unseen. The dimensions are not touched.
void TfrmCE_Procura_Produto::Layout_por_Descricao(bool por_descricao)
{
    lblDescricao_Produto->setVisible(por_descricao);
    edtDescricao_Produto->setVisible(por_descricao);
    // In the non-productive mode FormShow hid the quality fields for good; showing them here would
    // put them over the description.
    if (!Somente_Materiais_Improdutivos) {
        lblQualidade->setVisible(!por_descricao);
        editDescricao_Qualidade->setVisible(!por_descricao);
        btnBuscar_Qualidade->setVisible(!por_descricao);
    }
    for (QWidget *w : {static_cast<QWidget *>(lblLote), static_cast<QWidget *>(edtLote), static_cast<QWidget *>(lblDescricao_Lote),
                       static_cast<QWidget *>(edtDescricao_Lote)})
        w->setVisible(!por_descricao);
    if (por_descricao) {
        edtLote->clear();
        edtDescricao_Lote->clear();
        ID_Produto_Lote = 0;
        editDescricao_Qualidade->clear();
        ID_Grupo_de_Qualidade_Selecionada = 0;
        ID_Qualidade_Selecionada = 0;
    } else {
        edtDescricao_Produto->clear();
    }
}

// Fills the search from a product the opener proposes. The order matters: the group loads the
// types, the type needs that list, and the quality comes after both.
void TfrmCE_Procura_Produto::Aplicar_Sugestao()
{
    int grupo = Produto_Sugerido.ID_Grupo_Produto;
    // The opener may know only the type; its group is then read from the database, as the type
    // list cannot be loaded without it.
    if (grupo <= 0)
        grupo = Select_Generico_Valor_SCE(QStringLiteral("Select ID_Grupo_Produto From CE_Tipo_Produto Where ID_Tipo_Produto = %1")
                                              .arg(Produto_Sugerido.ID_Tipo_Produto))
                    .toInt();
    dblkpGrupo_Produto->setKeyValue(grupo);
    if (Produto_Sugerido.ID_Tipo_Produto > 0)
        dblkpTipo_Produto->setKeyValue(Produto_Sugerido.ID_Tipo_Produto);
    const double medidas[Quantidade_Dimensoes] = {Produto_Sugerido.Espessura, Produto_Sugerido.Largura, Produto_Sugerido.Comprimento,
                                                  Produto_Sugerido.Base,      Produto_Sugerido.Aba,     Produto_Sugerido.Abinha,
                                                  Produto_Sugerido.Diametro};
    // Both ends get the same value, so the search is for the exact measure: 3 gives Between 3 and
    // 3. A measure of 0 is written as well but adds no condition.
    for (int i = 0; i < Quantidade_Dimensoes; ++i) {
        const QString texto = vx::formatFloat(QString::fromLatin1(kDimensoes[std::size_t(i)].Formato), medidas[i]);
        edtInicial[std::size_t(i)]->setText(texto);
        edtFinal[std::size_t(i)]->setText(texto);
    }
    // Set after the combos, whose change handlers can clear the quality through
    // Layout_por_Descricao.
    ID_Qualidade_Selecionada = Produto_Sugerido.ID_Qualidade_Material;
    editDescricao_Qualidade->setText(Produto_Sugerido.Descricao_Qualidade_Material);
    const QString decapado = Produto_Sugerido.Material_Decapado.trimmed().toUpper();
    // Anything other than S or N, blank included, leaves the group unselected, and the search then
    // takes both kinds.
    rgDecapOleado->setItemIndex(decapado == QLatin1String("S") ? 0 : decapado == QLatin1String("N") ? 1 : -1);
}

QString TfrmCE_Procura_Produto::Montar_Sentenca() const
{
    QString sentenca = QStringLiteral("Select A.* ") + QStringLiteral(" From CE_Produto A ") + QStringLiteral(" Where A.ID_Empresa = ")
                       + QString::number(ID_Empresa_do_Filtro);
    // A found lot names its product, so the other criteria are dropped, availability included;
    // they could only hide that one product.
    if (Lote_Encontrado())
        return sentenca + QStringLiteral(" and A.ID_Produto = ") + QString::number(ID_Produto_Lote);

    // Only the pick list is limited to available products. The sentence given to an opener as a
    // filter also covers unavailable ones.
    if (Procura_Com_Grid)
        sentenca += QStringLiteral(" and A.Produto_Disponivel = 'S'");
    if (!edtDescricao_Produto->text().trimmed().isEmpty())
        sentenca += QStringLiteral(" and ") + Condicao_Contem(QStringLiteral("A.Descricao_Produto"), edtDescricao_Produto->text());
    // "Sim" asks for 'S'. "Não" also takes products where the column is null, which a plain
    // comparison with 'N' would lose. In the non-productive mode any choice is read as "Não", and
    // with none there is no condition.
    const int decapado = rgDecapOleado->itemIndex();
    if (decapado == 0 && !Somente_Materiais_Improdutivos)
        sentenca += QStringLiteral(" and A.Material_Decapado = 'S'");
    else if (decapado == 1 || (decapado >= 0 && Somente_Materiais_Improdutivos))
        sentenca += QStringLiteral(" and (A.Material_Decapado = 'N' or A.Material_Decapado is Null)");
    // A range counts only with both ends above 0: 2 to 3 adds A.Espessura Between 2 and 3, while 0
    // to 3 adds nothing.
    for (int i = 0; i < Quantidade_Dimensoes; ++i) {
        const double inicial = Valor(edtInicial[std::size_t(i)]), final = Valor(edtFinal[std::size_t(i)]);
        if (inicial > 0 && final > 0)
            sentenca += QStringLiteral(" and (A.%1 Between %2 and %3)")
                            .arg(QString::fromLatin1(kDimensoes[std::size_t(i)].Coluna), vx::sqlNumber(inicial), vx::sqlNumber(final));
    }
    // The group is reached through the product's type, matched by company as well as ID.
    const int grupo = Grupo_Escolhido();
    if (grupo > 0)
        sentenca += QStringLiteral(" and (Select T.ID_Grupo_Produto From CE_Tipo_Produto T Where T.ID_Empresa = A.ID_Empresa"
                                   " and T.ID_Tipo_Produto = A.ID_Tipo_Produto) = ")
                    + QString::number(grupo);
    if (Tipo_Escolhido() > 0)
        sentenca += QStringLiteral(" and A.ID_Tipo_Produto = ") + QString::number(Tipo_Escolhido());
    // A quality reaches its groups through its subgroups and may belong to several, so the test
    // asks whether the chosen group is among them. It is left out when a base or a diameter is
    // given; the single quality below is applied regardless.
    if (ID_Grupo_de_Qualidade_Selecionada > 0 && Valor(edtInicial[Base]) == 0 && Valor(edtInicial[Diametro]) == 0)
        sentenca += QStringLiteral(" and ") + QString::number(ID_Grupo_de_Qualidade_Selecionada)
                    + QStringLiteral(" in (Select SG.ID_Qualidade_Material_Grupo From CQ_Qualidade_Material Q"
                                     " Inner Join CQ_Qualidade_Material_SubGrupo_Material SM"
                                     " On SM.ID_Qualidade_Material = Q.ID_Qualidade_Material"
                                     " Inner Join CQ_Qualidade_Material_SubGrupo SG"
                                     " On SG.ID_Qualidade_Material_SubGrupo = SM.ID_Qualidade_Material_SubGrupo"
                                     " Where Q.ID_Qualidade_Material = A.ID_Qualidade_Material)");
    if (ID_Qualidade_Selecionada > 0)
        sentenca += QStringLiteral(" and A.ID_Qualidade_Material = ") + QString::number(ID_Qualidade_Selecionada);
    return sentenca;
}

// The column order is read by position in Sugestao_do_Produto: type at 0, the seven dimensions at
// 1 to 7, then quality, pickling and quality description at 8 to 10. The left join keeps a product
// that has no quality. The condition is appended as it stands, so it must be finished SQL that
// uses the alias A.
QString Sql_Sugestao_do_Produto(const QString &condicao)
{
    return QStringLiteral("Select A.ID_Tipo_Produto, A.Espessura, A.Largura, A.Comprimento, A.Base, A.Aba, A.Abinha, A.Diametro,"
                          " A.ID_Qualidade_Material, A.Material_Decapado, B.Descricao_Qualidade_Material"
                          "  From CE_Produto A Left Join CQ_Qualidade_Material B On B.ID_Qualidade_Material = A.ID_Qualidade_Material"
                          "  Where ")
        + condicao;
}

// Turns a row of Sql_Sugestao_do_Produto into a suggestion; an empty row gives a default TProduto.
// The group is not in the row, so Aplicar_Sugestao finds it from the type.
TProduto Sugestao_do_Produto(const QStringList &linha)
{
    TProduto sugerido;
    if (linha.isEmpty())
        return sugerido;
    const auto inteiro = [&](int i) { return int(vx::strToIntDef(linha.value(i).trimmed(), 0)); };
    // A blank or unreadable measure becomes 0 and so drops out of the search, instead of one bad
    // value stopping the whole suggestion.
    const auto medida = [&](int i) {
        const QString texto = linha.value(i).trimmed();
        try {
            return texto.isEmpty() ? 0.0 : vx::strToDecimal(texto).toDouble();
        } catch (const std::exception &) {
            return 0.0;
        }
    };
    sugerido.ID_Tipo_Produto = inteiro(0);
    sugerido.Espessura = medida(1);
    sugerido.Largura = medida(2);
    sugerido.Comprimento = medida(3);
    sugerido.Base = medida(4);
    sugerido.Aba = medida(5);
    sugerido.Abinha = medida(6);
    sugerido.Diametro = medida(7);
    // A product without a quality keeps the default of TProduto instead of getting a converted
    // blank.
    if (!linha.value(8).trimmed().isEmpty())
        sugerido.ID_Qualidade_Material = inteiro(8);
    sugerido.Material_Decapado = linha.value(9).trimmed();
    sugerido.Descricao_Qualidade_Material = linha.value(10).trimmed();
    return sugerido;
}

// Must run before a window is opened by this name through the registry. Openers that go that way
// pass inputs and read results as properties, in Ler_Propriedades and done().
void registerWindows_UfrmCE_Procura_Produto()
{
    vx::registerWindow<TfrmCE_Procura_Produto>(QStringLiteral("TfrmCE_Procura_Produto"));
}
