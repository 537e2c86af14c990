/*
 * Searches the product catalogue for a quotation and returns the chosen product to the opener
 * through window properties. On first show the opener's properties are read, then the companies
 * the user may search are loaded, then the product groups, then any suggested product is applied.
 * Company, group and type form a chain: changing one reloads or clears what depends on it and
 * decides whether the search goes by description or by quality. The filter button checks the
 * choices, builds the select and fills the grid. Each way of closing passes through done(), which
 * publishes the results.
 */
#include "client/sales/UfrmVD_Cotacao_Busca_Produto.h"

#include "client/sales/Controles_Vendas.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVariantMap>

namespace {

// The one group that can be searched without a product type; it is left out of the group list when
// Somente_Materiais_Produtivos is set.
const int kGrupo_Nao_Produtivo_BP = 7;
// Types of this subgroup are searched by description, whatever their group, and need neither
// quality nor thickness.
const int kSubGrupo_Servico_BP = 12;

// The first text serves as dataset field, SQL column, key in the suggested product's map and part
// of the edit names, so it must stay plain ASCII and match the column; the second is the caption.
// The row order is shared by edtInicial and edtFinal, the dimension arrays in FormShow and
// Aplicar_Produto_Sugerido, and the enum in btnFiltrarClick, so a reordering must be made in all
// of them.
const char *const kDimensoes_BP[7][2] = {{"Espessura", "Espessura"}, {"Largura", "Largura"}, {"Comprimento", "Comprimento"},
                                         {"Base", "Base"},           {"Aba", "Aba"},         {"Abinha", "Abinha"},
                                         {"Diametro", "Diâmetro"}};

// Groups searched by free description; they are also exempt from the quality and thickness check
// of the filter.
bool grupoPorDescricao(int grupo)
{
    return grupo == 6 || grupo == 7 || grupo == 9;
}

// Turns a null key into 0, which the callers treat as "nothing chosen".
int inteiroDe(const vx::Value &v)
{
    return v.isNull() ? 0 : int(v.toInt());
}

} // namespace

TfrmVD_Cotacao_Busca_Produto::TfrmVD_Cotacao_Busca_Produto(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Cotacao_Busca_Produto"));
    setWindowTitle(QStringLiteral("Procura de Produtos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 620);

    using vx::FieldType;
    vx::declareFields(cdsCE_Produto, {{"Descricao_Produto", "Produto", FieldType::String, 80},
                                      {"ID_Produto", "Código", FieldType::Integer, 0, vx::Hidden},
                                      {"ID_Tipo_Produto", "Tipo", FieldType::Integer, 0, vx::Hidden},
                                      {"ID_Qualidade_Material", "Qualidade", FieldType::Integer, 0, vx::Hidden},
                                      {"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden},
                                      {"Codigo_Unidade", "Unidade", FieldType::String, 3, vx::Hidden},
                                      {"Codigo_Classif_Fiscal", "Classificação Fiscal", FieldType::Integer, 0, vx::Hidden}});
    for (const auto &dimensao : kDimensoes_BP) {
        // Two decimals, the same scale to which Aplicar_Produto_Sugerido converts the suggested
        // dimensions.
        vx::Field *f = vx::declareField(cdsCE_Produto, {dimensao[0], dimensao[1], FieldType::BCD, 18, vx::Hidden});
        f->setPrecision(18, 2);
    }
    cdsCE_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"));
    dsCE_Produto.setDataSet(&cdsCE_Produto);
    dsCE_Produto.setAutoEdit(false);

    auto lista = [](vx::DBLookupComboBox *combo, vx::ClientDataSet &origem, const char *chave, const char *texto) {
        combo->setListSource(&origem);
        combo->setLookupField(QString::fromLatin1(chave));
        combo->setLookupDisplay(QString::fromLatin1(texto));
    };
    vx::FormBuilder form(this);
    auto l1 = form.row();
    dblkpEmpresa = l1.field(QStringLiteral("Empresa"), QStringLiteral("dblkpEmpresa"), new vx::DBLookupComboBox);
    lista(dblkpEmpresa, cdsPG_Empresa, "ID_Empresa", "Nome_Fantasia_Empresa");
    dblkpEmpresa->setMinimumWidth(220);
    dblkpEmpresa->onChange = [this] { dblkpEmpresaChange(); };
    dblkpGrupo_Produto = l1.field(QStringLiteral("Grupo de Produtos"), QStringLiteral("dblkpGrupo_Produto"), new vx::DBLookupComboBox);
    lista(dblkpGrupo_Produto, cdsCE_Grupo_Produto, "ID_Grupo_Produto", "Descricao_Grupo_Produto");
    dblkpGrupo_Produto->setMinimumWidth(220);
    dblkpGrupo_Produto->onChange = [this] { dblkpGrupo_ProdutoChange(); };
    dblkpTipo_Produto = l1.field(QStringLiteral("Tipo do Produto"), QStringLiteral("dblkpTipo_Produto"), new vx::DBLookupComboBox);
    lista(dblkpTipo_Produto, cdsTipo_Produto, "ID_Tipo_Produto", "Descricao_Tipo_Produto");
    dblkpTipo_Produto->setMinimumWidth(260);
    dblkpTipo_Produto->onChange = [this] { dblkpTipo_ProdutoChange(); };
    l1.stretch();

    auto l2 = form.row();
    edtQualidade = Texto_Somente_Leitura(l2, QStringLiteral("Qualidade"), QStringLiteral("edtQualidade"), 300);
    lblQualidade = vx::captionLabel(edtQualidade);
    btnQualidade = Botao_Procura(l2, QStringLiteral("btnQualidade"), QStringLiteral("Procurar Qualidade"), [this] { btnQualidadeClick(); });
    edtDescricao_Produto = l2.field<QLineEdit>(QStringLiteral("Descrição do Produto"), QStringLiteral("edtDescricao_Produto"));
    edtDescricao_Produto->setMaxLength(80);
    edtDescricao_Produto->setFixedWidth(420);
    gbDecapado = l2.add<QGroupBox>(QStringLiteral("gbDecapado"), nullptr, QStringLiteral("Decapado / Oleado"));
    gbDecapado->setTitle(QStringLiteral("Decapado / Oleado"));
    auto *decapado = new QHBoxLayout(gbDecapado);
    rdbtnDecapado_Sim = vx::named(new QRadioButton(QStringLiteral("Sim")), QStringLiteral("rdbtnDecapado_Sim"));
    rdbtnDecapado_Nao = vx::named(new QRadioButton(QStringLiteral("Não")), QStringLiteral("rdbtnDecapado_Nao"));
    decapado->addWidget(rdbtnDecapado_Sim);
    decapado->addWidget(rdbtnDecapado_Nao);
    l2.stretch();

    auto dimensoes = form.group(QStringLiteral("gbDimensoes"), QStringLiteral("Dimensões"));
    auto de = dimensoes.row();
    auto ate = dimensoes.row();
    for (int i = 0; i < 7; ++i) {
        const QString nome = QString::fromLatin1(kDimensoes_BP[i][0]);
        const QString rotulo = QString::fromUtf8(kDimensoes_BP[i][1]);
        edtInicial[i] = de.field(rotulo + QStringLiteral(" de"), QStringLiteral("edt") + nome + QStringLiteral("_Inicial"), new vx::DBCalcEdit);
        edtFinal[i] = ate.field(rotulo + QStringLiteral(" até"), QStringLiteral("edt") + nome + QStringLiteral("_Final"), new vx::DBCalcEdit);
        for (vx::DBCalcEdit *e : {edtInicial[i], edtFinal[i]}) {
            e->setDisplayFormat(QStringLiteral("0.00"));
            e->setDotAsComma(true);
            e->setFixedWidth(90);
        }
        // Leaving a lower bound copies it to an upper bound that is still zero, so typing 2.00
        // under "Espessura de" searches 2.00 to 2.00. An upper bound already filled is kept. An
        // empty lower bound passes no value on, so the upper one is not turned into an explicit
        // 0.00.
        vx::onFocusOut(edtInicial[i], [this, i] {
            if (edtFinal[i]->value() == vx::Decimal())
                edtFinal[i]->setValue(edtInicial[i]->isEmpty() ? std::nullopt : std::optional<vx::Decimal>(edtInicial[i]->value()));
        });
    }
    de.stretch();
    btnFiltrar = ate.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setAutoDefault(false);
    ate.stretch();

    dbgCE_Produto = form.add(QStringLiteral("dbgCE_Produto"), new vx::DBGrid(&dsCE_Produto), QStringLiteral("Produtos Encontrados"));
    dbgCE_Produto->setReadOnly(true);
    dbgCE_Produto->setColumns({{QStringLiteral("Descricao_Produto"), QStringLiteral("Produto")}});
    dbgCE_Produto->onDoubleClick = [this] { dbgCE_ProdutoDblClick(); };

    // The window starts in the quality layout; the group and type handlers switch it afterwards.
    Exibir_Layout_Descricao(false);
}

TfrmVD_Cotacao_Busca_Produto::~TfrmVD_Cotacao_Busca_Produto()
{
    // The destructor body runs before the members are destroyed, while child widgets are deleted
    // later still, by the QWidget destructor. Detaching here means the data source no longer
    // points to the dataset while both are being torn down.
    dsCE_Produto.setDataSet(nullptr);
}

void TfrmVD_Cotacao_Busca_Produto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not load the lists again over the user's choices.
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    vx::guarded([this] {
        // FormShow must come first: FormActivate uses the representative, the productive-only flag
        // and the suggested product that it reads.
        FormShow();
        FormActivate();
    });
}

void TfrmVD_Cotacao_Busca_Produto::FormShow()
{
    vx::takeProperty(this, "Procura_Com_Grid", Procura_Com_Grid);
    vx::takeProperty(this, "Somente_Materiais_Produtivos", Somente_Materiais_Produtivos);
    vx::takeProperty(this, "ID_Representante_Sugerido", ID_Representante_Sugerido);
    // The suggested product arrives as a map keyed by field name. A missing key gives 0 or an
    // empty text, which later steps treat as not suggested.
    if (const QVariant v = vx::takeProperty(this, "Produto_Sugerido"); v.isValid()) {
        const QVariantMap m = v.toMap();
        Produto_Sugerido.ID_Tipo_Produto = m.value(QStringLiteral("ID_Tipo_Produto")).toInt();
        Produto_Sugerido.ID_Grupo_Produto = m.value(QStringLiteral("ID_Grupo_Produto")).toInt();
        // Same order as kDimensoes_BP, because the loop below takes the key of entry i for pointer
        // i.
        double *dimensoes[] = {&Produto_Sugerido.Espessura, &Produto_Sugerido.Largura, &Produto_Sugerido.Comprimento, &Produto_Sugerido.Base,
                               &Produto_Sugerido.Aba,       &Produto_Sugerido.Abinha,  &Produto_Sugerido.Diametro};
        for (int i = 0; i < 7; ++i)
            *dimensoes[i] = m.value(QString::fromLatin1(kDimensoes_BP[i][0])).toDouble();
        Produto_Sugerido.ID_Qualidade_Material = m.value(QStringLiteral("ID_Qualidade_Material")).toInt();
        Produto_Sugerido.Material_Decapado = m.value(QStringLiteral("Material_Decapado")).toString();
        Produto_Sugerido.Descricao_Qualidade_Material = m.value(QStringLiteral("Descricao_Qualidade_Material")).toString();
    }
    Selecao_Efetuada = false;
}

// Loads the lists from the outside in: company, group, then the suggestion. Each step relies on
// the one before, since a company change clears the group and a group change reloads the types for
// the current company.
void TfrmVD_Cotacao_Busca_Produto::FormActivate()
{
    if (!Carregar_Empresas()) {
        vx::information(QStringLiteral("Você não tem acesso a esta funcionalidade!!!"));
        // Closed once shown: a dialog closed inside its own show would keep its modal loop.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    dblkpEmpresa->setKeyValue(vx::Value(frmMain->Empresa_Atual));
    // Sets ID_Empresa_do_Filtro, which the select of types needs, and clears the group, so it has
    // to run before a group is preselected below.
    dblkpEmpresaChange();
    QString grupos = QStringLiteral("Select ID_Grupo_Produto, Descricao_Grupo_Produto From CE_Grupo_Produto");
    if (Somente_Materiais_Produtivos)
        grupos += QStringLiteral(" Where ID_Grupo_Produto <> ") + vx::sqlNumber(kGrupo_Nao_Produtivo_BP);
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 grupos + QStringLiteral(" Order By ID_Grupo_Produto"));
    // The list is ordered by id, so the group preselected is the one with the lowest id. A
    // suggested product replaces it.
    if (!cdsCE_Grupo_Produto.isEmpty()) {
        cdsCE_Grupo_Produto.first();
        dblkpGrupo_Produto->setKeyValue(cdsCE_Grupo_Produto.fieldByName(QStringLiteral("ID_Grupo_Produto"))->value());
    }
    // Either id is enough: with only the type, Aplicar_Produto_Sugerido looks up its group.
    if (Produto_Sugerido.ID_Tipo_Produto > 0 || Produto_Sugerido.ID_Grupo_Produto > 0)
        Aplicar_Produto_Sugerido();
}

// The companies of the suggested representative's document, else of the user's linked
// representatives' documents, else (behaviour 12) the user's own; false for nobody.
bool TfrmVD_Cotacao_Busca_Produto::Carregar_Empresas()
{
    // The opener's representative wins over the user's own; qMax turns a negative id into 0,
    // meaning none.
    const int representante = ID_Representante_Sugerido > 0 ? ID_Representante_Sugerido : qMax(0, frmMain->ID_Representante_Atual);
    const QString vinculados = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed();
    QStringList ids;
    // "12, 15" gives the ids 12 and 15. "12,x" gives an empty list, so the choice falls through to
    // the behaviour check instead of searching with half a list.
    for (const QString &parte : vinculados.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = parte.trimmed().toInt(&ok);
        if (!ok) {
            ids.clear(); // a list that is not made of whole numbers never enters the select
            break;
        }
        ids << vx::sqlNumber(id);
    }
    QString sql;
    if (representante > 0) {
        // O is the given representative and R every row with the same document. If representative
        // 40 of company 1 and 77 of company 2 share a CNPJ, asking for either one offers both
        // companies.
        sql = QStringLiteral("Select E.ID_Empresa, E.Nome_Fantasia_Empresa From PG_Empresa E Where E.ID_Empresa In"
                             " (Select R.ID_Empresa From PG_Representante R, PG_Representante O"
                             " Where O.ID_Representante = %1 and R.CNPJ_CPF_Representante = O.CNPJ_CPF_Representante)"
                             " Order By E.ID_Empresa")
                  .arg(vx::sqlNumber(representante));
    } else if (!ids.isEmpty()) {
        sql = QStringLiteral("Select E.ID_Empresa, E.Nome_Fantasia_Empresa From PG_Empresa E Where E.ID_Empresa In"
                             " (Select R.ID_Empresa From PG_Representante R, PG_Representante O"
                             " Where O.ID_Representante In (%1) and R.CNPJ_CPF_Representante = O.CNPJ_CPF_Representante)"
                             " Order By E.ID_Empresa")
                  .arg(ids.join(QLatin1Char(',')));
    } else if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        // Without a representative, only companies with Acesso_Permitido = 'S' for the current
        // user entity are offered.
        sql = QStringLiteral("Select E.ID_Empresa, E.Nome_Fantasia_Empresa From PG_Empresa E Where E.ID_Empresa In"
                             " (Select C.ID_Empresa From CA_Entidade_Empresa C Where C.ID_Entidade = %1 and C.Acesso_Permitido = 'S')"
                             " Order By E.ID_Empresa")
                  .arg(vx::sqlNumber(frmMain->Entidade_Atual));
    } else {
        return false;
    }
    Abrir_Tabela(cdsPG_Empresa, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"), sql);
    // True says that a rule for the companies was found, not that the select returned rows; the
    // list can still be empty.
    return true;
}

// Applies the opener's suggestion in a fixed order: group, type, dimensions, quality. The group
// handler empties the type key, and both the group and type handlers can clear the quality through
// Exibir_Layout_Descricao, so a value set earlier would be lost.
void TfrmVD_Cotacao_Busca_Produto::Aplicar_Produto_Sugerido()
{
    int grupo = Produto_Sugerido.ID_Grupo_Produto;
    // Only the type was given, so its group is read from the server; an empty or non-numeric
    // answer becomes 0.
    if (grupo == 0)
        grupo = Select_Generico_Valor_SCE(QStringLiteral("Select ID_Grupo_Produto From CE_Tipo_Produto Where ID_Tipo_Produto = ")
                                          + vx::sqlNumber(Produto_Sugerido.ID_Tipo_Produto))
                    .trimmed()
                    .toInt();
    dblkpGrupo_Produto->setKeyValue(vx::Value(grupo));
    dblkpTipo_Produto->setKeyValue(vx::Value(Produto_Sugerido.ID_Tipo_Produto));
    // Same order as kDimensoes_BP, which gives the order of the edits.
    const double dimensoes[] = {Produto_Sugerido.Espessura, Produto_Sugerido.Largura, Produto_Sugerido.Comprimento, Produto_Sugerido.Base,
                                Produto_Sugerido.Aba,       Produto_Sugerido.Abinha,  Produto_Sugerido.Diametro};
    for (int i = 0; i < 7; ++i) {
        // Both bounds get the same value, so a suggested thickness of 1.95 searches 1.95 to 1.95.
        // A dimension of 0 fills both with zero and adds no condition to the filter.
        const vx::Decimal valor = vx::Decimal::fromDouble(dimensoes[i], 2);
        edtInicial[i]->setValue(valor);
        edtFinal[i]->setValue(valor);
    }
    ID_Qualidade_Selecionada = Produto_Sugerido.ID_Qualidade_Material;
    const QString decapado = Produto_Sugerido.Material_Decapado.trimmed();
    if (decapado.toUpper() == QLatin1String("S"))
        rdbtnDecapado_Sim->setChecked(true);
    else if (decapado == QLatin1String("N"))
        rdbtnDecapado_Nao->setChecked(true);
    edtQualidade->setText(Produto_Sugerido.Descricao_Qualidade_Material);
}

// ---- Choices ----

int TfrmVD_Cotacao_Busca_Produto::Grupo_Escolhido() const
{
    return inteiroDe(dblkpGrupo_Produto->keyValue());
}

int TfrmVD_Cotacao_Busca_Produto::Tipo_Escolhido() const
{
    return inteiroDe(dblkpTipo_Produto->keyValue());
}

// Reads the subgroup from the type list already loaded, without going to the server. Returns 0
// when no type is chosen or the list is not open, which never equals the service subgroup.
int TfrmVD_Cotacao_Busca_Produto::SubGrupo_do_Tipo() const
{
    const int tipo = Tipo_Escolhido();
    if (tipo <= 0 || !cdsTipo_Produto.active())
        return 0;
    return inteiroDe(cdsTipo_Produto.lookup(QStringLiteral("ID_Tipo_Produto"), vx::Value(tipo), QStringLiteral("ID_SubGrupo_Produto")));
}

// The two ids and the text are cleared together; an id left behind would go on restricting the
// search with nothing shown in the window.
void TfrmVD_Cotacao_Busca_Produto::Limpar_Qualidade()
{
    ID_Grupo_de_Qualidade_Selecionada = 0;
    ID_Qualidade_Selecionada = 0;
    edtQualidade->clear();
}

// Swaps the description edit for the quality controls, or back, and empties the side being hidden.
// btnFiltrarClick reads the values without looking at visibility, so a hidden leftover would still
// filter.
void TfrmVD_Cotacao_Busca_Produto::Exibir_Layout_Descricao(bool Descricao)
{
    edtDescricao_Produto->setVisible(Descricao);
    vx::captionLabel(edtDescricao_Produto)->setVisible(Descricao);
    edtQualidade->setVisible(!Descricao);
    lblQualidade->setVisible(!Descricao);
    btnQualidade->setVisible(!Descricao);
    if (Descricao)
        Limpar_Qualidade();
    else
        edtDescricao_Produto->clear();
}

// Groups the effects of a new company: the filter id follows the key (0 when null), and group and
// quality have to be chosen again. Closing the products stops a row of the former company from
// being picked, as both the double-click and done() require an active dataset.
void TfrmVD_Cotacao_Busca_Produto::dblkpEmpresaChange()
{
    ID_Empresa_do_Filtro = inteiroDe(dblkpEmpresa->keyValue());
    dblkpGrupo_Produto->setKeyValue(vx::Value());
    Limpar_Qualidade();
    cdsCE_Produto.close();
}

// Loads the types of the current company and group. With no group chosen the select asks for group
// 0.
void TfrmVD_Cotacao_Busca_Produto::Carregar_Tipos()
{
    const QString sql = QStringLiteral("Select ID_Tipo_Produto, Descricao_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto From CE_Tipo_Produto"
                                       " Where ID_Empresa = %1 and ID_Grupo_Produto = %2 Order By Descricao_Tipo_Produto")
                            .arg(vx::sqlNumber(ID_Empresa_do_Filtro), vx::sqlNumber(Grupo_Escolhido()));
    // The first load names the server module and provider; once the dataset has a connection, only
    // the select needs to change.
    if (cdsTipo_Produto.connection())
        Reabrir_Tabela(cdsTipo_Produto, sql);
    else
        Abrir_Tabela(cdsTipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"), sql);
    // The former key belongs to the previous list, so a type must be chosen again after each
    // reload.
    dblkpTipo_Produto->setKeyValue(vx::Value());
}

void TfrmVD_Cotacao_Busca_Produto::dblkpGrupo_ProdutoChange()
{
    // The types are reloaded before the layout is chosen, so the layout follows the new group and
    // not a type of the former one.
    Carregar_Tipos();
    Exibir_Layout_Descricao(grupoPorDescricao(Grupo_Escolhido()));
}

void TfrmVD_Cotacao_Busca_Produto::dblkpTipo_ProdutoChange()
{
    // The subgroup can turn a quality group into a description search: a type of subgroup 12 in
    // group 3 shows the description edit, while other types of that group keep the quality
    // controls.
    Exibir_Layout_Descricao(SubGrupo_do_Tipo() == kSubGrupo_Servico_BP || grupoPorDescricao(Grupo_Escolhido()));
}

void TfrmVD_Cotacao_Busca_Produto::btnQualidadeClick()
{
    int grupoQualidade = 0, qualidade = 0;
    QString descricao;
    // After a company change no product group is chosen: the tree then shows every group.
    const int grupo = Grupo_Escolhido();
    // The tree is opened by its registered name: the first callback sets its inputs as properties,
    // the second copies its results into the local variables, which stay 0 and empty if nothing is
    // returned.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [&](QWidget &arvore) {
            arvore.setProperty("ID_Empresa_do_Filtro", ID_Empresa_do_Filtro);
            arvore.setProperty("Nao_Permitir_Selecao_de_Grupo", true);
            arvore.setProperty("ID_Grupo_Produto", grupo);
        },
        [&](QWidget &arvore) {
            grupoQualidade = arvore.property("ID_Qualidade_Material_Grupo").toInt();
            qualidade = arvore.property("ID_Qualidade_Material").toInt();
            descricao = arvore.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString();
        });
    // Runs whatever the tree returned, so leaving it without a choice also removes the quality
    // chosen before.
    Limpar_Qualidade();
    if (grupoQualidade > 0) {
        ID_Grupo_de_Qualidade_Selecionada = grupoQualidade;
        edtQualidade->setText(descricao);
    }
    if (qualidade > 0)
        ID_Qualidade_Selecionada = qualidade;
}

// Checks the choices, builds the select from the filled criteria and reopens the grid. A failed
// check returns before anything is changed, so the previous result and the values published by
// done() stay as they were.
void TfrmVD_Cotacao_Busca_Produto::btnFiltrarClick()
{
    const int grupo = Grupo_Escolhido();
    const int tipo = Tipo_Escolhido();
    // Tested before the group: with neither chosen, the message asks for the type first.
    if (grupo != kGrupo_Nao_Produtivo_BP && tipo <= 0) {
        vx::information(QStringLiteral("Deve ser informado o Tipo do Produto!"));
        return;
    }
    if (ID_Empresa_do_Filtro <= 0 || dblkpEmpresa->keyValue().isNull()) {
        vx::information(QStringLiteral("Deve ser informada a Empresa do Produto!"));
        return;
    }
    if (grupo <= 0) {
        vx::information(QStringLiteral("Deve ser informado o Grupo de Produtos!"));
        return;
    }
    const vx::Decimal zero;
    // Positions in kDimensoes_BP of the three dimensions that the check below treats specially.
    enum { Espessura = 0, Base = 3, Diametro = 6 };
    // True when neither Base nor Diâmetro has a lower bound. Either of them frees the search from
    // the quality and thickness check, and also switches off the quality group condition further
    // down.
    const bool semMedidaLivre = edtInicial[Base]->value() <= zero && edtInicial[Diametro]->value() <= zero;
    // For a type of group 1, thickness 2.00 to 2.00 with a quality passes, and the same without a
    // quality is stopped. With Diâmetro from 25.40 it passes with no quality or thickness at all.
    if (!grupoPorDescricao(grupo) && semMedidaLivre && SubGrupo_do_Tipo() != kSubGrupo_Servico_BP
        && ((ID_Grupo_de_Qualidade_Selecionada <= 0 && ID_Qualidade_Selecionada <= 0) || edtInicial[Espessura]->value() <= zero
            || edtFinal[Espessura]->value() <= zero)) {
        vx::information(QStringLiteral("Tipo de produto exige que seja informado: Qualidade, Espessura Inicial e Espessura Final!"));
        dblkpTipo_Produto->setFocus();
        return;
    }
    ID_Grupo_Produto_Selecionado = grupo;
    QString sql = QStringLiteral("Select A.* From CE_Produto A Where A.ID_Empresa = %1 and A.Produto_Disponivel = 'S'")
                      .arg(vx::sqlNumber(ID_Empresa_do_Filtro));
    if (const QString descricao = edtDescricao_Produto->text().trimmed(); !descricao.isEmpty())
        sql += QStringLiteral(" and A.Descricao_Produto like ") + vx::padraoLike(descricao);
    // A product with no value recorded counts as not pickled. While neither button is checked, no
    // condition is added and both kinds appear.
    if (rdbtnDecapado_Nao->isChecked())
        sql += QStringLiteral(" and (A.Material_Decapado = 'N' or A.Material_Decapado Is Null)");
    else if (rdbtnDecapado_Sim->isChecked())
        sql += QStringLiteral(" and A.Material_Decapado = 'S'");
    for (int i = 0; i < 7; ++i) {
        const vx::Decimal de = edtInicial[i]->value();
        const vx::Decimal ate = edtFinal[i]->value();
        // Both bounds must be above zero for a condition to be added; Between includes the bounds
        // themselves.
        if (de > zero && ate > zero)
            sql += QStringLiteral(" and A.%1 Between %2 And %3").arg(QString::fromLatin1(kDimensoes_BP[i][0]), vx::sqlNumber(de), vx::sqlNumber(ate));
    }
    // Keeps the products within the chosen group, which matters when group 7 is searched without a
    // type.
    sql += QStringLiteral(" and A.ID_Tipo_Produto In (Select T.ID_Tipo_Produto From CE_Tipo_Produto T Where T.ID_Empresa = %1"
                          " and T.ID_Grupo_Produto = %2)")
               .arg(vx::sqlNumber(ID_Empresa_do_Filtro), vx::sqlNumber(grupo));
    if (tipo > 0)
        sql += QStringLiteral(" and A.ID_Tipo_Produto = ") + vx::sqlNumber(tipo);
    // The product's quality leads through its subgroups to their quality groups, and the chosen
    // group must be among them. In works for a quality linked to more than one subgroup.
    if (ID_Grupo_de_Qualidade_Selecionada > 0 && semMedidaLivre)
        sql += QStringLiteral(" and %1 In (Select S.ID_Qualidade_Material_Grupo From CQ_Qualidade_Material Q,"
                              " CQ_Qualidade_Material_SubGrupo_Material SM, CQ_Qualidade_Material_SubGrupo S"
                              " Where Q.ID_Qualidade_Material = A.ID_Qualidade_Material"
                              " and SM.ID_Qualidade_Material = Q.ID_Qualidade_Material"
                              " and S.ID_Qualidade_Material_SubGrupo = SM.ID_Qualidade_Material_SubGrupo)")
                   .arg(vx::sqlNumber(ID_Grupo_de_Qualidade_Selecionada));
    // Unlike the group condition, an exact quality also applies when Base or Diâmetro is filled;
    // when both quality ids are set, both conditions can apply together.
    if (ID_Qualidade_Selecionada > 0)
        sql += QStringLiteral(" and A.ID_Qualidade_Material = ") + vx::sqlNumber(ID_Qualidade_Selecionada);
    // Kept in a member because done() hands the final select to the opener as well.
    Sentenca_SQL_Filtro_de_Produtos = sql + QStringLiteral(" Order By A.Descricao_Produto");
    Reabrir_Tabela(cdsCE_Produto, Sentenca_SQL_Filtro_de_Produtos);
    cdsCE_Produto.first();
    // Comes from the first row of the new result, or 0 when nothing was found.
    Codigo_Classificacao_Fiscal =
        cdsCE_Produto.isEmpty() ? 0 : int(cdsCE_Produto.fieldByName(QStringLiteral("Codigo_Classif_Fiscal"))->asInteger());
}

void TfrmVD_Cotacao_Busca_Produto::dbgCE_ProdutoDblClick()
{
    // The dialog is accepted even when the grid is empty, so the opener has to test
    // Selecao_Efetuada and not just the dialog's result.
    Selecao_Efetuada = cdsCE_Produto.active() && !cdsCE_Produto.isEmpty();
    accept();
}

// Qt routes both accept() and reject() through done(), so this one place publishes the results for
// every outcome. The properties are written before the base call, which ends the modal loop and
// returns control to the opener.
void TfrmVD_Cotacao_Busca_Produto::done(int result)
{
    // Cancelling discards a selection flag that may have been set, so the product id below goes
    // out as 0.
    if (result != QDialog::Accepted)
        Selecao_Efetuada = false;
    // The fields are read only with a current row; otherwise the opener receives product 0 and an
    // empty description.
    const bool linha = Selecao_Efetuada && cdsCE_Produto.active() && !cdsCE_Produto.isEmpty();
    setProperty("Selecao_Efetuada", Selecao_Efetuada);
    setProperty("ID_Produto", linha ? int(cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger()) : 0);
    setProperty("Descricao_Produto", linha ? cdsCE_Produto.fieldByName(QStringLiteral("Descricao_Produto"))->asString() : QString());
    setProperty("Sentenca_SQL_Filtro_de_Produtos", Sentenca_SQL_Filtro_de_Produtos);
    setProperty("ID_Grupo_Produto_Selecionado", ID_Grupo_Produto_Selecionado);
    setProperty("Codigo_Classificacao_Fiscal", Codigo_Classificacao_Fiscal);
    QDialog::done(result);
}

void registerWindows_UfrmVD_Cotacao_Busca_Produto()
{
    vx::registerWindow<TfrmVD_Cotacao_Busca_Produto>(QStringLiteral("TfrmVD_Cotacao_Busca_Produto"));
}
