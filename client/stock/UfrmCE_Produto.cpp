/*
 * Runs the product register window, a form over the rows of cdsCE_Produto that opens on a
 * suggested new product, one given product or the result of a product search. The product type
 * steers the rest: its flags and group decide, through Regra_Tipo and Exigir_Despesa, which
 * controls open and which fields are required. Scrolling the dataset refreshes the texts looked up
 * in other tables. Confirming goes through Gravacao_Permitida before TfrmPadraoCadastro takes
 * over, then reopens the list on the saved row. Sentenca_SQL_Atual holds the select of the list
 * shown and Sentenca_SQL_Padrao its fallback.
 */
#include "client/stock/UfrmCE_Produto.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Grupos_Produto.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DecimalKey.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace CadastroProduto {

// Column name and label of each dimension. The position matters: edtMedidas, the suggestion in
// Novo_Produto_Sugerido and the arguments of Montar_Descricao_Produto and
// Validar_Medidas_do_Produto follow this same order, so 0 is Espessura, 1 Largura and 2
// Comprimento. The label is read as UTF-8 because "Diâmetro" has an accent.
const char *const kMedidas[TfrmCE_Produto::Quantidade_Dimensoes][2] = {
    {"Espessura", "Espessura"}, {"Largura", "Largura"}, {"Comprimento", "Comprimento"}, {"Base", "Base"},
    {"Aba", "Aba"},             {"Abinha", "Abinha"},   {"Diametro", "Diâmetro"},
};

const QString kSim = QStringLiteral("S");
const QString kNao = QStringLiteral("N");

// Gives the dataset a select it can open with, columns included, before a product or a filter has
// been chosen.
QString sentencaListaVazia() { return QStringLiteral("Select * From CE_Produto Where ID_Empresa = 0"); }

// Blank or non-numeric text becomes 0, so a select that returned nothing compares as count 0,
// group 0 or company 0 in the checks below.
int inteiro(const QString &texto) { return int(vx::strToIntDef(texto.trimmed(), 0)); }

} // namespace CadastroProduto

using namespace CadastroProduto;
using namespace Grupos_Produto;

// The order here matters: the lookup tables open first, then the fields and controls are built,
// then the events are connected. Abrir_Cadastro comes near the end because the scroll handler it
// may set off reads those controls and fields.
TfrmCE_Produto::TfrmCE_Produto(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Produto"));
    setWindowTitle(QStringLiteral("Cadastro de Produtos"));
    const QString empresa = QString::number(frmMain->Empresa_Atual);
    // The alias gives the code the same name as the product's own column, Codigo_Classif_Fiscal,
    // which is the key dblkpClassif_Fiscal uses. Lista_Classificacao_Fiscal must keep this alias
    // when it replaces the select.
    Abrir_Tabela(cdsCE_Produto_Classif_Fiscal, "Geral", "dspPG_Classificacao_Fiscal",
                 QStringLiteral("Select C.Codigo_Classificacao_Fiscal as Codigo_Classif_Fiscal, C.Classificacao_Fiscal, C.Descricao_Classif_Fiscal, C.ID_Empresa From PG_Classificacao_Fiscal C Where C.ID_Empresa = %1 Order By C.Descricao_Classif_Fiscal").arg(empresa));
    Abrir_Tabela(cdsCE_Status_Pareto, "SCE", "dspCE_Status_Pareto", QStringLiteral("Select * From CE_Status_Pareto"));
    Abrir_Tabela(cdsCE_Status_Pareto_Potencial, "SCE", "dspCE_Status_Pareto_Potencial",
                 QStringLiteral("Select * From CE_Status_Pareto_Potencial Where ID_Empresa = %1").arg(empresa));
    Abrir_Tabela(cdsPG_Unidade, "Geral", "dspPG_Unidade", QStringLiteral("Select * From PG_Unidade Where ID_Empresa = %1").arg(empresa));
    Abrir_Tabela(cdsCE_Tipo_Produto, "SCE", "dspTipo_Produto",
                 QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = %1 Order By Descricao_Tipo_Produto").arg(empresa));

    auto form = Formulario(cdsCE_Produto);
    auto linha1 = form.row();
    edtCodigo = linha1.edit({"ID_Produto", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly}, QStringLiteral("edtCodigo"));
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    dblkpTipo_Produto = linha1.lookup({"ID_Tipo_Produto", "Tipo de Produto", vx::FieldType::Integer, 0, vx::Required}, cdsCE_Tipo_Produto,
                                      "ID_Tipo_Produto", "Descricao_Tipo_Produto", QStringLiteral("dblkpTipo_Produto"));
    dblkpUnidade = linha1.lookup({"Codigo_Unidade", "Unidade", vx::FieldType::FixedString, 3, vx::Required}, cdsPG_Unidade,
                                 "Codigo_Unidade", "Codigo_Unidade", QStringLiteral("dblkpUnidade"));
    // The field is declared here, but its edit is created further down, beside the responsible
    // person.
    vx::Field *inclusao = form.field({"Data_Inclusao_Produto", "Data Inclusão/Alteração", vx::FieldType::DateTime});
    dbedtDescricao = form.edit({"Descricao_Produto", "Descrição", vx::FieldType::String, 0, vx::Required}, QStringLiteral("dbedtDescricao"));

    auto medidas = form.group(QStringLiteral("grpboxMedidas"), QStringLiteral("Medidas (mm)"));
    auto linhaMedidas = medidas.row();
    for (int i = 0; i < Quantidade_Dimensoes; ++i) {
        // Each dimension is a field with two decimals, and its edit is stored under the same index
        // as its name in kMedidas, so both can be walked with one counter.
        vx::Field *f = form.field({QString::fromLatin1(kMedidas[i][0]), QString::fromUtf8(kMedidas[i][1]), vx::FieldType::BCD, 2});
        f->setDisplayFormat(QStringLiteral("####0.00"));
        edtMedidas[std::size_t(i)] = linhaMedidas.edit(f, QStringLiteral("edt") + QString::fromLatin1(kMedidas[i][0]));
    }
    grpboxMedidas = findChild<QGroupBox *>(QStringLiteral("grpboxMedidas"));

    auto linhaQualidade = form.row();
    form.field({"ID_Qualidade_Material", "Qualidade", vx::FieldType::Integer, 0, vx::Hidden});
    editDescricao_Qualidade = linhaQualidade.layout().field<QLineEdit>(QStringLiteral("Qualidade"), QStringLiteral("editDescricao_Qualidade"));
    editDescricao_Qualidade->setReadOnly(true);
    btnBuscarQualidade = linhaQualidade.layout().add<QToolButton>(QStringLiteral("btnBuscarQualidade"), nullptr, QStringLiteral("Buscar Qualidade"));
    btnBuscarQualidade->setIcon(vx::icon(QStringLiteral("procurar")));
    vx::onClick(btnBuscarQualidade, [this] { btnBuscarQualidadeClick(); });
    auto decapado = linhaQualidade.layout().group(QStringLiteral("grpDecapado"), QStringLiteral("Decapado e Oleado"));
    auto decapadoLinha = decapado.row();
    rdbtnDecapado_Sim = decapadoLinha.add(QStringLiteral("rdbtnDecapado_Sim"), new QRadioButton(QStringLiteral("Sim")), QStringLiteral("Sim"));
    rdbtnDecapado_Nao = decapadoLinha.add(QStringLiteral("rdbtnDecapado_Nao"), new QRadioButton(QStringLiteral("Não")), QStringLiteral("Não"));
    grpDecapado = findChild<QGroupBox *>(QStringLiteral("grpDecapado"));
    // Clicks only: the row display sets the buttons without writing the field.
    QObject::connect(rdbtnDecapado_Sim, &QRadioButton::clicked, this, [this] { vx::guarded([this] { rdbtnDecapado_SimClick(); }); });
    QObject::connect(rdbtnDecapado_Nao, &QRadioButton::clicked, this, [this] { vx::guarded([this] { rdbtnDecapado_NaoClick(); }); });

    auto linhaClassificacao = form.row();
    dblkpClassif_Fiscal = linhaClassificacao.lookup({"Codigo_Classif_Fiscal", "Classificação Fiscal", vx::FieldType::Integer, 0, vx::Required},
                                                    cdsCE_Produto_Classif_Fiscal, "Codigo_Classif_Fiscal",
                                                    "Classificacao_Fiscal;Descricao_Classif_Fiscal", QStringLiteral("dblkpClassif_Fiscal"));
    edtDescricao_Classif_Fiscal = linhaClassificacao.layout().add<QLineEdit>(QStringLiteral("edtDescricao_Classif_Fiscal"), nullptr,
                                                                            QStringLiteral("Descrição da Classificação Fiscal"));
    edtDescricao_Classif_Fiscal->setReadOnly(true);

    auto linhaPareto = form.row();
    dblkpPareto = linhaPareto.lookup({"ID_Status_Pareto", "Status Pareto", vx::FieldType::Integer}, cdsCE_Status_Pareto,
                                     "ID_Status_Pareto", "Descricao_Status_Pareto", QStringLiteral("dblkpPareto"));
    dblkpPareto_Potencial = linhaPareto.lookup({"ID_Status_Pareto_Potencial", "Status Pareto Potencial", vx::FieldType::Integer},
                                               cdsCE_Status_Pareto_Potencial, "ID_Status_Pareto_Potencial", "Descr_Status_Pareto_Pot",
                                               QStringLiteral("dblkpPareto_Potencial"));

    auto estoque = form.group(QStringLiteral("grpEstoque"), QStringLiteral("Planejamento de Estoque"));
    auto linhaEstoque = estoque.row();
    // The two arrays run in parallel: entry i of the first is the member that receives the edit
    // built for column i of the second. A new planning quantity needs an entry in both, at the
    // same position.
    vx::DBEdit **planejamento[] = {&edtEstoque_Minimo, &edtEstoque_Critico, &edtEstoque_Maximo, &edtQuantidade_Reposicao};
    const char *const colunasPlanejamento[][2] = {{"Estoque_Minimo", "Estoque Mínimo"},
                                                  {"Estoque_Critico", "Estoque Crítico"},
                                                  {"Estoque_Maximo", "Estoque Máximo"},
                                                  {"Quantidade_Reposicao", "Quantidade Reposição"}};
    for (std::size_t i = 0; i < std::size(planejamento); ++i) {
        vx::Field *f = form.field({QString::fromLatin1(colunasPlanejamento[i][0]), QString::fromUtf8(colunasPlanejamento[i][1]),
                                   vx::FieldType::BCD, 3});
        f->setDisplayFormat(QStringLiteral("#,###0.000"));
        *planejamento[i] = linhaEstoque.edit(f, QStringLiteral("edt") + QString::fromLatin1(colunasPlanejamento[i][0]));
    }

    auto linhaFlags = form.row();
    cboPermissao_Saldo = linhaFlags.yesNo({"Permitir_Saldo_Negativo", "Permitir Saldo Negativo", vx::FieldType::String, 1},
                                          QStringLiteral("cboPermissao_Saldo"));
    // This hidden field holds the value that is stored. The two radio buttons only show it, and
    // their click handlers write it.
    form.field({"Material_Decapado", "Decapado e Oleado", vx::FieldType::String, 1, vx::Hidden});
    dblkpControle_Estoque = linhaFlags.yesNo({"Efetuar_Controle_de_Estoque", "Controle de Estoque", vx::FieldType::String, 1},
                                             QStringLiteral("dblkpControle_Estoque"));
    cboProduto_Disponivel = linhaFlags.yesNo({"Produto_Disponivel", "Produto Disponível", vx::FieldType::String, 1},
                                             QStringLiteral("cboProduto_Disponivel"));

    auto linhaDespesa = form.row();
    form.field({"ID_Despesa", "Despesa", vx::FieldType::Integer, 0, vx::Hidden});
    edtDespesa = linhaDespesa.layout().field<QLineEdit>(QStringLiteral("Despesa"), QStringLiteral("edtDespesa"));
    edtDespesa->setReadOnly(true);
    btnProcura_Despesa = linhaDespesa.layout().add<QToolButton>(QStringLiteral("btnProcura_Despesa"), nullptr, QStringLiteral("Procurar Despesa"));
    btnProcura_Despesa->setIcon(vx::icon(QStringLiteral("procurar")));
    vx::onClick(btnProcura_Despesa, [this] { btnProcura_DespesaClick(); });

    auto linhaResponsavel = form.row();
    form.field({"ID_Resp_Inclusao_Alteracao", "Responsável", vx::FieldType::Integer, 0, vx::Hidden});
    edtData_Inclusao = linhaResponsavel.edit(inclusao, QStringLiteral("edtData_Inclusao"));
    edtResp_Inclusao_Alteracao =
        linhaResponsavel.layout().field<QLineEdit>(QStringLiteral("Responsável"), QStringLiteral("edtResp_Inclusao_Alteracao"));
    edtResp_Inclusao_Alteracao->setReadOnly(true);
    form.stretch();

    for (QLineEdit *numero : edtMedidas)
        vx::typeDecimalWithThousandsKey(numero);
    for (QLineEdit *numero : {edtEstoque_Minimo, edtEstoque_Critico, edtEstoque_Maximo, edtQuantidade_Reposicao})
        vx::typeDecimalWithThousandsKey(numero);

    // The exit handlers that build the description.
    for (QWidget *saida : {static_cast<QWidget *>(dblkpTipo_Produto), static_cast<QWidget *>(rdbtnDecapado_Sim),
                           static_cast<QWidget *>(rdbtnDecapado_Nao), static_cast<QWidget *>(btnBuscarQualidade)})
        saida->installEventFilter(this);
    for (QLineEdit *medida : edtMedidas)
        medida->installEventFilter(this);
    // Strips outer blanks from the description while the record is being edited. The comparison
    // limits the write to text that has something to strip, so a change raised by the write itself
    // finds nothing more to do.
    dbedtDescricao->onChange = [this] {
        vx::Field *descricao = Campo(QStringLiteral("Descricao_Produto"));
        if (Registro_em_Edicao() && descricao->asString() != descricao->asString().trimmed())
            descricao->setAsString(descricao->asString().trimmed());
    };
    dblkpTipo_Produto->onChange = [this] { vx::guarded([this] { dblkpTipo_ProdutoChange(); }); };
    // QComboBox emits activated for a choice made by the user, not for a value set by code, so
    // scrolling through rows does not bring up the message about tonnes.
    QObject::connect(dblkpUnidade, &QComboBox::activated, this, [this] { vx::guarded([this] { dblkpUnidadeClick(); }); });
    dblkpClassif_Fiscal->onChange = [this] { Exibir_Classificacao(); };
    // A move in the type list can change which flags apply, so the rule is evaluated again. It may
    // run while the product dataset is still closed, which is why Regra_Tipo starts by testing
    // that.
    cdsCE_Tipo_Produto.afterScroll = [this](vx::ClientDataSet &) { Regra_Tipo(); };

    cdsCE_Produto.afterInsert = [this](vx::ClientDataSet &) { cdsCE_ProdutoAfterInsert(); };
    cdsCE_Produto.afterScroll = [this](vx::ClientDataSet &) { cdsCE_ProdutoAfterScroll(); };
    cdsCE_Produto.afterPost = [this](vx::ClientDataSet &) { Exibir_Classificacao(); };
    cdsCE_Produto.afterCancel = [this](vx::ClientDataSet &) { Exibir_Classificacao(); };

    // Read before the product dataset opens because Regra_Tipo, reached from the scroll handler
    // and from Estado_Controles, uses it to decide whether the description can be typed.
    Comportamento_Editar_Descricao = frmMain->Verificar_Comportamento_Entidade(69, false);
    Abrir_Cadastro("SCE", "dspCE_Produto", sentencaListaVazia());
    Estado_Controles(Estado::Consulta);
}

// ---- Opening ----

void TfrmCE_Produto::showEvent(QShowEvent *event)
{
    TfrmPadraoCadastro::showEvent(event);
    // The opening runs at the first activation only: a picker closing over the window must
    // neither start another new product nor ask for the filter again.
    if (ativado_ || event->spontaneous())
        return;
    // Set before the opening runs, since FormActivate can show the modal search and a second show
    // event during it must find the flag already up.
    ativado_ = true;
    // The properties must be read before FormActivate, which chooses its path from these members.
    Ler_Propriedades();
    vx::guarded([this] { FormActivate(); });
}

void TfrmCE_Produto::Ler_Propriedades()
{
    vx::takeProperty(this, "ID_Produto", ID_Produto);
    vx::takeProperty(this, "Inserir_Novo_Produto", Inserir_Novo_Produto);
    // The suggestion is replaced only if the property was really set. A Produto assigned directly
    // by the caller stays as it is.
    if (const QVariant v = vx::takeProperty(this, "Produto"); v.isValid())
        Produto = v.value<TProduto>();
}

// Chooses one of three openings, in this order: a new product from the suggestion, the product
// given in ID_Produto, or the search. Inserir_Novo_Produto wins even when an ID_Produto was also
// given.
void TfrmCE_Produto::FormActivate()
{
    vx::moveNearTop(this, 5);
    if (Inserir_Novo_Produto) {
        Novo_Produto_Sugerido();
        return;
    }
    if (ID_Produto > 0) {
        // Both selects receive the single-product query, so a later search closed without
        // filtering comes back to this product.
        Sentenca_SQL_Padrao = QStringLiteral("Select * From CE_Produto Where ID_Produto = %1").arg(ID_Produto);
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
        Reabrir_Tabela(cdsCE_Produto, Sentenca_SQL_Atual);
        Estado_Controles(Estado::Consulta);
    } else {
        btnFiltrarClick();
    }
}

void TfrmCE_Produto::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    cdsCE_ProdutoAfterScroll();
}

// Starts an insert and copies the suggestion into it. btnIncluirClick has to come first because
// the fields can be written only once there is a row in insert state, with the defaults of
// cdsCE_ProdutoAfterInsert already in it.
void TfrmCE_Produto::Novo_Produto_Sugerido()
{
    btnIncluirClick();
    cdsCE_ProdutoAfterScroll();
    const bool decapado = Produto.Material_Decapado == kSim;
    // Checking a radio button from code does not emit clicked, so the click handlers do not run
    // and the field is written separately below.
    rdbtnDecapado_Sim->setChecked(decapado);
    rdbtnDecapado_Nao->setChecked(!decapado);
    Campo(QStringLiteral("Material_Decapado"))->setAsString(decapado ? kSim : kNao);
    const double medidas[Quantidade_Dimensoes] = {Produto.Espessura, Produto.Largura, Produto.Comprimento, Produto.Base,
                                                  Produto.Aba,       Produto.Abinha,  Produto.Diametro};
    // A dimension of zero or less means none was suggested and leaves the field untouched. For
    // example, a suggestion of 6.35 by 1200 with no length writes Espessura and Largura and skips
    // Comprimento.
    for (int i = 0; i < Quantidade_Dimensoes; ++i)
        if (medidas[i] > 0)
            Campo(QString::fromLatin1(kMedidas[i][0]))->setAsDecimal(vx::Decimal::fromDouble(medidas[i], 2));
    // The type goes in before the quality. dblkpTipo_ProdutoChange clears the quality when the
    // type differs from the stored one, so the opposite order could lose the suggested quality.
    if (Produto.ID_Tipo_Produto > 0)
        Campo(QStringLiteral("ID_Tipo_Produto"))->setAsInteger(Produto.ID_Tipo_Produto);
    if (Produto.ID_Qualidade_Material > 0)
        Campo(QStringLiteral("ID_Qualidade_Material"))->setAsInteger(Produto.ID_Qualidade_Material);
    if (!Produto.Descricao_Qualidade_Material.isEmpty())
        editDescricao_Qualidade->setText(Produto.Descricao_Qualidade_Material);
    // The classifications offered depend on the group of the type, which has just been filled in.
    Lista_Classificacao_Fiscal();
}

// ---- Filter ----

void TfrmCE_Produto::btnFiltrarClick()
{
    // Procura_Com_Grid keeps its default of false, so the search shows no list and hands back a
    // select, with unavailable products included.
    TfrmCE_Procura_Produto procura(this);
    vx::showModal(procura);
    // A blank select means the search was closed without filtering, and the current list stays. If
    // there is no current list either, the steps below fall back to Sentenca_SQL_Padrao, and
    // failing that to the select for company 0.
    if (!procura.Sentenca_SQL_Filtro_de_Produtos.trimmed().isEmpty())
        Sentenca_SQL_Atual = procura.Sentenca_SQL_Filtro_de_Produtos;
    if (Sentenca_SQL_Padrao.trimmed().isEmpty())
        Sentenca_SQL_Padrao = sentencaListaVazia();
    if (Sentenca_SQL_Atual.trimmed().isEmpty())
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCE_Produto, Sentenca_SQL_Atual);
    Estado_Controles(Estado::Consulta);
}

// ---- Row display ----

void TfrmCE_Produto::cdsCE_ProdutoAfterScroll()
{
    // Brings the unbound controls into line with the current row. It is also called directly by
    // FormShow and Novo_Produto_Sugerido, so it must cope with a closed dataset, which it shows as
    // not pickled.
    const bool decapado = cdsCE_Produto.active() && Campo(QStringLiteral("Material_Decapado"))->asString() == kSim;
    rdbtnDecapado_Sim->setChecked(decapado);
    rdbtnDecapado_Nao->setChecked(!decapado);
    // The required fields depend on the group of the row's type, so they are set again for each
    // row displayed.
    Exigir_Despesa(Grupo_do_Produto() == kGrupoImprodutivos);
    Exibir_Descricoes();
    // The list is reloaded before the final Exibir_Classificacao, because the description shown is
    // looked up in that list.
    Lista_Classificacao_Fiscal();
    Regra_Tipo();
    Exibir_Classificacao();
}

void TfrmCE_Produto::Exibir_Descricoes()
{
    // Cleared first so that the expense of the previous row does not remain when nothing can be
    // read for this one.
    edtDespesa->clear();
    if (!cdsCE_Produto.active())
        return;
    auto id = [this](const char *campo) { return QString::number(Campo(QString::fromLatin1(campo))->asInteger()); };
    // One trip to the server fetches the three descriptions as sub-selects of a single row. An ID
    // without a match leaves its own column empty without losing the other two. The order of the
    // columns is the order of the indexes 0, 1 and 2 read below.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCE(
        QStringLiteral("Select (Select Descricao_Despesa From PG_Despesa Where ID_Despesa = %1),"
                       " (Select Descricao_Qualidade_Material From CQ_Qualidade_Material Where ID_Empresa = %2 and ID_Qualidade_Material = %3),"
                       " (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %4)")
            .arg(id("ID_Despesa"), QString::number(frmMain->Empresa_Atual), id("ID_Qualidade_Material"), id("ID_Resp_Inclusao_Alteracao")));
    if (linha.isEmpty())
        return;
    edtDespesa->setText(linha.value(0));
    editDescricao_Qualidade->setText(linha.value(1));
    edtResp_Inclusao_Alteracao->setText(linha.value(2));
}

void TfrmCE_Produto::Exibir_Classificacao()
{
    // Takes the key from the lookup control, not from the field. Null and 0 both count as no
    // classification.
    const vx::Value chave = dblkpClassif_Fiscal->keyValue();
    if (chave.isNull() || chave.toInt() == 0) {
        edtDescricao_Classif_Fiscal->clear();
        return;
    }
    // The description comes from the list already loaded, without a query. A code outside that
    // list, for instance one not linked to the group of the type, shows an empty description.
    const vx::Value descricao = cdsCE_Produto_Classif_Fiscal.active()
                                    ? cdsCE_Produto_Classif_Fiscal.lookup(QStringLiteral("Codigo_Classif_Fiscal"), chave,
                                                                          QStringLiteral("Descricao_Classif_Fiscal"))
                                    : vx::Value();
    edtDescricao_Classif_Fiscal->setText(descricao.isNull() ? QString() : descricao.toString());
}

void TfrmCE_Produto::Lista_Classificacao_Fiscal()
{
    // Offers only the classifications of the current company that are linked to the group of the
    // chosen type. With no type chosen the select asks for type 0.
    const vx::Value tipo = dblkpTipo_Produto->keyValue();
    Reabrir_Tabela(cdsCE_Produto_Classif_Fiscal,
                   QStringLiteral("Select C.Codigo_Classificacao_Fiscal as Codigo_Classif_Fiscal, C.Classificacao_Fiscal, C.Descricao_Classif_Fiscal, C.ID_Empresa From PG_Classificacao_Fiscal C Where C.ID_Empresa = %1"
                                  " and Exists (Select 1 From PG_Classificacao_Fiscal_Grupo_Produto G"
                                  " Where G.Codigo_Classificacao_Fiscal = C.Codigo_Classificacao_Fiscal"
                                  " and G.ID_Grupo_Produto = (Select T.ID_Grupo_Produto From CE_Tipo_Produto T Where T.ID_Tipo_Produto = %2))"
                                  " Order By C.Descricao_Classif_Fiscal")
                       .arg(frmMain->Empresa_Atual)
                       .arg(tipo.isNull() ? 0 : tipo.toInt()));
    // The list under the lookup has changed, so the description beside it has to be found again.
    Exibir_Classificacao();
}

// ---- Control states ----

void TfrmCE_Produto::Estado_Controles(Estado estado)
{
    // Sets the controls for browsing, inserting or editing. After a call with Inclusao or
    // Alteracao the caller must run Regra_Tipo, as btnIncluirClick and btnAlterarClick do, while
    // for Consulta this method runs it itself.
    const bool editando = estado != Estado::Consulta;
    // A stored product can change its type only when it belongs to the kGrupoImprodutivos group.
    // For other groups the type is fixed once the product has been inserted.
    const bool improdutivo = estado == Estado::Alteracao && Grupo_do_Produto() == kGrupoImprodutivos;
    edtCodigo->setEnabled(false);
    edtData_Inclusao->setEnabled(false);
    dblkpTipo_Produto->setEnabled(estado == Estado::Inclusao || improdutivo);
    dblkpUnidade->setEnabled(estado == Estado::Inclusao);
    // These controls depend on the type. They are closed here and Regra_Tipo then opens the ones
    // that apply, so running it before this loop would lose its result.
    for (QWidget *w : {static_cast<QWidget *>(dbedtDescricao), static_cast<QWidget *>(grpboxMedidas),
                       static_cast<QWidget *>(grpDecapado), static_cast<QWidget *>(cboPermissao_Saldo),
                       static_cast<QWidget *>(dblkpClassif_Fiscal)})
        w->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(dblkpPareto), static_cast<QWidget *>(dblkpPareto_Potencial),
                       static_cast<QWidget *>(edtEstoque_Minimo), static_cast<QWidget *>(edtEstoque_Maximo),
                       static_cast<QWidget *>(edtEstoque_Critico), static_cast<QWidget *>(btnBuscarQualidade),
                       static_cast<QWidget *>(cboProduto_Disponivel)})
        w->setEnabled(editando);
    // The replenishment quantity is open during an insert alone, while the minimum, maximum and
    // critical stock can also be changed on an existing product.
    edtQuantidade_Reposicao->setEnabled(estado == Estado::Inclusao);
    // During an edit the group comes from the record. During an insert it comes from the type
    // chosen in the lookup.
    btnProcura_Despesa->setEnabled(improdutivo
                                   || (estado == Estado::Inclusao && inteiro(Tipo_Escolhido(QStringLiteral("ID_Grupo_Produto"))) == kGrupoImprodutivos));
    dblkpControle_Estoque->setEnabled(true);
    if (!editando) {
        // Lifts the demand for an expense that Exigir_Despesa may have left on the field during
        // editing.
        Campo(QStringLiteral("ID_Despesa"))->setRequired(false);
        Regra_Tipo();
    }
}

// The two demands exclude each other: a product of the kGrupoImprodutivos group needs an expense
// and no fiscal classification, and a product of another group needs the reverse.
void TfrmCE_Produto::Exigir_Despesa(bool grupo_improdutivo)
{
    Campo(QStringLiteral("ID_Despesa"))->setRequired(grupo_improdutivo);
    Campo(QStringLiteral("Codigo_Classif_Fiscal"))->setRequired(!grupo_improdutivo);
}

// With the restriction on, the lookup offers group 7 alone, so an edited product of that group can
// change type but not leave the group. btnconfirmarClick and btnCancelarClick load the full list
// again, which browsing needs to show the types of other groups.
void TfrmCE_Produto::Recarregar_Tipos(bool somente_improdutivos)
{
    Reabrir_Tabela(cdsCE_Tipo_Produto, QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = %1%2 Order By Descricao_Tipo_Produto")
                                           .arg(frmMain->Empresa_Atual)
                                           .arg(somente_improdutivos ? QStringLiteral(" and ID_Grupo_Produto = 7") : QString()));
}

// ---- Insert, edit ----

void TfrmCE_Produto::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The inherited insert may not have put the record in editing. In that case the controls must
    // stay as they were.
    if (!Registro_em_Edicao())
        return;
    Estado_Controles(Estado::Inclusao);
    Regra_Tipo();
    // Matches the flag that cdsCE_ProdutoAfterInsert gives the new row. Gravacao_Permitida
    // compares against it when the product is saved as unavailable.
    Produto_Disponivel_Anterior = kSim;
    dblkpTipo_Produto->setFocus();
}

// Fills the defaults of a new row. The date and the responsible person are provisional, since
// Gravacao_Permitida stamps both again on saving. Stock control starts at "N" and becomes "S" when
// a type outside the kGrupoImprodutivos group is chosen.
void TfrmCE_Produto::cdsCE_ProdutoAfterInsert()
{
    Campo(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    Campo(QStringLiteral("Data_Inclusao_Produto"))->setAsDateTime(QDateTime(vx::today(), QTime(0, 0)));
    for (const char *flag : {"Permitir_Saldo_Negativo", "Material_Decapado", "Efetuar_Controle_de_Estoque"})
        Campo(QString::fromLatin1(flag))->setAsString(kNao);
    Campo(QStringLiteral("ID_Resp_Inclusao_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
    Campo(QStringLiteral("Produto_Disponivel"))->setAsString(kSim);
}

void TfrmCE_Produto::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Registro_em_Edicao())
        return;
    const bool improdutivo = Grupo_do_Produto() == kGrupoImprodutivos;
    // The list of types is narrowed before the controls open, so the lookup never becomes
    // available with types of other groups in it.
    Recarregar_Tipos(improdutivo);
    Estado_Controles(Estado::Alteracao);
    if (improdutivo)
        Exigir_Despesa(true);
    Regra_Tipo();
    // Remembers the availability before the user can change it. Gravacao_Permitida looks for lots
    // with a balance only when a product goes from available to unavailable.
    Produto_Disponivel_Anterior = Campo(QStringLiteral("Produto_Disponivel"))->asString();
}

// ---- Type ----

void TfrmCE_Produto::Regra_Tipo()
{
    // Applies the flag Descr_Editavel_CadProduto of the chosen type. With "S" the description can
    // be typed, if behaviour 69 allows it, and the measures do not apply. With another value the
    // measures and the pickled buttons open, and the description is left to dblkpTipo_ProdutoExit.
    if (!cdsCE_Produto.active())
        return;
    const bool editando = Registro_em_Edicao();
    if (Tipo_Escolhido(QStringLiteral("Descr_Editavel_CadProduto")) == kSim) {
        dbedtDescricao->setEnabled(Comportamento_Editar_Descricao);
        grpboxMedidas->setEnabled(false);
        grpDecapado->setEnabled(false);
        cboPermissao_Saldo->setEnabled(false);
        dblkpClassif_Fiscal->setEnabled(true);
        if (editando) {
            Campo(QStringLiteral("ID_Qualidade_Material"))->setRequired(false);
            for (const auto &medida : kMedidas) {
                vx::Field *f = Campo(QString::fromLatin1(medida[0]));
                // Writes zero only where it changes something: a null or 12.50 becomes 0, while a
                // field already at 0 is not written again.
                if (f->isNull() || f->asDecimal() != vx::Decimal())
                    f->setAsDecimal(vx::Decimal());
            }
            if (Campo(QStringLiteral("Permitir_Saldo_Negativo"))->asString() != kNao)
                Campo(QStringLiteral("Permitir_Saldo_Negativo"))->setAsString(kNao);
        }
    } else {
        dbedtDescricao->setEnabled(false);
        grpboxMedidas->setEnabled(true);
        grpDecapado->setEnabled(true);
        cboPermissao_Saldo->setEnabled(true);
        dblkpClassif_Fiscal->setEnabled(true);
        if (editando) {
            // The subgroup comes from the type stored in the record. Profiles and tubes may go
            // without a quality, and other subgroups may not.
            const int subgrupo = SubGrupo_do_Produto();
            Campo(QStringLiteral("ID_Qualidade_Material"))->setRequired(subgrupo != kSubGrupoPerfil && subgrupo != kSubGrupoTubo);
        }
    }
}

void TfrmCE_Produto::dblkpTipo_ProdutoExit()
{
    // Runs when focus leaves any of the controls watched by eventFilter, not just the type. It
    // rebuilds the description for types whose flag is exactly "N", so a description typed by the
    // user under "S" is not overwritten.
    if (Tipo_Escolhido(QStringLiteral("Descr_Editavel_CadProduto")) != kNao || !Registro_em_Edicao())
        return;
    // The measures are read from the text of the edits, so the description follows what is on the
    // screen, in the order of kMedidas.
    vx::Decimal medidas[Quantidade_Dimensoes];
    for (int i = 0; i < Quantidade_Dimensoes; ++i)
        medidas[i] = Converter_Texto_em_Valor(edtMedidas[std::size_t(i)]->text());
    Campo(QStringLiteral("Descricao_Produto"))
        ->setAsString(Montar_Descricao_Produto(inteiro(Tipo_Escolhido(QStringLiteral("ID_SubGrupo_Produto"))), editDescricao_Qualidade->text(),
                                               Tipo_Escolhido(QStringLiteral("Descricao_Resu_Tipo_Produto")), medidas[0], medidas[1],
                                               medidas[2], medidas[3], medidas[4], medidas[5], medidas[6],
                                               Campo(QStringLiteral("Material_Decapado"))->asString(), true));
}

void TfrmCE_Produto::dblkpTipo_ProdutoChange()
{
    // The flag stops a second pass: this method itself writes the type field when it refuses a
    // change, and that can raise the change event again.
    if (trocandoTipo_ || !Registro_em_Edicao())
        return;
    trocandoTipo_ = true;
    // Lowers the flag on each way out, including the early return of the refusal and an exception.
    const struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{trocandoTipo_};

    // Moves the focus off the lookup before the field is read. When the focus was on it,
    // eventFilter lets the control deal with its value first.
    focusNextChild();
    vx::Field *tipo = Campo(QStringLiteral("ID_Tipo_Produto"));
    // The old value is the type the record had before this edit. It counts as 0 when there is
    // none, as on a new row.
    const vx::Value armazenado = tipo->oldValue();
    const int novo = tipo->isNull() ? 0 : int(tipo->asInteger());
    const int anterior = armazenado.isNull() ? 0 : int(armazenado.toInt());
    if (novo != anterior) {
        auto marca = [](const QString &coluna, int id) {
            return Select_Generico_Valor_SCE(QStringLiteral("Select %1 From CE_Tipo_Produto Where ID_Tipo_Produto = %2").arg(coluna).arg(id))
                .trimmed();
        };
        // Gives the mark of the old type unless that is "N", and then the mark of the new one. Old
        // "N" and new "S" give "S", and so do old "S" and new "N", so both entering and leaving
        // such a type need the permission. A blank mark of the old type is returned without asking
        // about the new one.
        auto sinal = [&](const QString &coluna) {
            QString valor = marca(coluna, anterior);
            if (valor == kNao)
                valor = marca(coluna, novo);
            return valor;
        };
        const QString ativo = sinal(QStringLiteral("Ativo_Imobilizado"));
        const QString processo = sinal(QStringLiteral("Aplicacao_Processo_Produtivo"));
        if ((ativo == kSim || processo == kSim) && !frmMain->Verificar_Comportamento_Entidade(147, false)) {
            vx::information(QStringLiteral("Voce não possui permissão para alterar o Tipo de Produto Ativo Imobilizado e/ou "
                                           "Aplicado à Processos Produtivos!!!"));
            // Puts the stored type back and leaves before the quality, the expense or the required
            // fields are touched.
            tipo->setValue(armazenado);
            return;
        }
        // The quality tree is opened for the group of the type, so a quality picked under the
        // previous type is dropped and has to be chosen again.
        Campo(QStringLiteral("ID_Qualidade_Material"))->clear();
        editDescricao_Qualidade->clear();
    }
    Regra_Tipo();
    const bool improdutivo = inteiro(Tipo_Escolhido(QStringLiteral("ID_Grupo_Produto"))) == kGrupoImprodutivos;
    btnProcura_Despesa->setEnabled(improdutivo);
    // Outside the kGrupoImprodutivos group a product carries no expense and is put under stock
    // control. Inside it, the stock control flag keeps its value.
    if (!improdutivo) {
        Campo(QStringLiteral("ID_Despesa"))->clear();
        edtDespesa->clear();
        if (Campo(QStringLiteral("Efetuar_Controle_de_Estoque"))->asString() != kSim)
            Campo(QStringLiteral("Efetuar_Controle_de_Estoque"))->setAsString(kSim);
    }
    Exigir_Despesa(improdutivo);
    // Comes last because the classifications offered follow the group of the new type.
    Lista_Classificacao_Fiscal();
}

void TfrmCE_Produto::dblkpUnidadeClick()
{
    vx::Field *unidade = Campo(QStringLiteral("Codigo_Unidade"));
    // Types controlled by lot keep their stock in tonnes, so another unit is put back to TON as
    // soon as the user picks it.
    if (Tipo_Escolhido(QStringLiteral("Controle_por_Lote")) == kSim && Registro_em_Edicao()
        && unidade->asString().trimmed() != QLatin1String("TON")) {
        vx::information(QStringLiteral("Este Tipo de Produto tem seu controle de estoque efetuado em Toneladas!"));
        unidade->setAsString(QStringLiteral("TON"));
    }
}

void TfrmCE_Produto::rdbtnDecapado_SimClick()
{
    // While btnCancelarClick is running, a click must not write to the record being discarded.
    if (!Solicitacao_Cancelar && Registro_em_Edicao())
        Campo(QStringLiteral("Material_Decapado"))->setAsString(kSim);
}

void TfrmCE_Produto::rdbtnDecapado_NaoClick()
{
    if (!Solicitacao_Cancelar && Registro_em_Edicao())
        Campo(QStringLiteral("Material_Decapado"))->setAsString(kNao);
}

// ---- Pickers ----

void TfrmCE_Produto::btnBuscarQualidadeClick()
{
    // The service subgroup has no quality to choose.
    if (inteiro(Tipo_Escolhido(QStringLiteral("ID_SubGrupo_Produto"))) == kSubGrupoServico)
        return;
    // The first function hands the tree its inputs, and the second reads the choice from its
    // properties. The group comes from the type on the screen, so the type should be chosen before
    // the quality.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [this](QWidget &arvore) {
            arvore.setProperty("Nao_Permitir_Selecao_de_Grupo", true);
            arvore.setProperty("ID_Grupo_Produto", inteiro(Tipo_Escolhido(QStringLiteral("ID_Grupo_Produto"))));
        },
        [this](QWidget &arvore) {
            const int qualidade = arvore.property("ID_Qualidade_Material").toInt();
            vx::Field *campo = Campo(QStringLiteral("ID_Qualidade_Material"));
            // Without a valid choice the field becomes null, not 0. Sentenca_Produto_Duplicado
            // relies on this, since it compares products without a quality through "is Null".
            if (qualidade >= 1)
                campo->setAsInteger(qualidade);
            else
                campo->clear();
            editDescricao_Qualidade->setText(arvore.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString());
        });
}

void TfrmCE_Produto::btnProcura_DespesaClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Despesas"), this, {}, [this](QWidget &procura) {
        const int despesa = procura.property("Despesa_Selecionada").toInt();
        // Closing the search without a choice keeps the expense the product already had.
        if (despesa > 0) {
            Campo(QStringLiteral("ID_Despesa"))->setAsInteger(despesa);
            edtDespesa->setText(procura.property("Descricao_Despesa").toString());
        }
    });
}

// ---- Confirm, cancel ----

void TfrmCE_Produto::btnconfirmarClick()
{
    // The state has to be read now, because once the record is saved the dataset no longer tells
    // an insert from an edit.
    const bool inclusao = cdsCE_Produto.state() == vx::DataSetState::Insert;
    if (!Gravacao_Permitida())
        return;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    if (inclusao) {
        // Lists what this user inserted or changed today in the current company, oldest first, so
        // that last() lands on the product just saved. It depends on Gravacao_Permitida stamping
        // the full time: a row saved at 14:32 is later than today's date alone, which means
        // midnight.
        Sentenca_SQL_Atual = QStringLiteral("Select * From CE_Produto Where ID_Empresa = %1 and ID_Resp_Inclusao_Alteracao = %2"
                                            " and Data_Inclusao_Produto > %3 Order By Data_Inclusao_Produto")
                                 .arg(frmMain->Empresa_Atual)
                                 .arg(frmMain->Entidade_Atual)
                                 .arg(vx::sqlText(vx::formatDateTime(QStringLiteral("yyyymmdd"), vx::today())));
        Reabrir_Tabela(cdsCE_Produto, Sentenca_SQL_Atual);
        cdsCE_Produto.last();
    } else {
        // The ID is kept before the reopening, which loses the current row, and is then used to
        // find the product again in the same list.
        const vx::Value id = Campo(QStringLiteral("ID_Produto"))->value();
        Reabrir_Tabela(cdsCE_Produto, Sentenca_SQL_Atual);
        cdsCE_Produto.locate(QStringLiteral("ID_Produto"), id);
    }
    Estado_Controles(Estado::Consulta);
    Exibir_Descricoes();
    // btnAlterarClick may have reduced the types to group 7, and browsing needs them all.
    Recarregar_Tipos(false);
}

// Steps 1 to 11 of the confirm; a refusal shows its message and leaves the record in editing.
bool TfrmCE_Produto::Gravacao_Permitida()
{
    // A value still being typed is written to its field first, and if the control refuses it the
    // save stops here. Moving the focus afterwards lets eventFilter rebuild the description, so
    // the checks below see the final text.
    if (auto *bound = dynamic_cast<vx::FieldBound *>(focusWidget()); bound && !bound->commit())
        return false;
    focusNextChild();

    // Both values come from the type stored in the record and are read once, since each call is a
    // query.
    const int grupo = Grupo_do_Produto();
    const int subgrupo = SubGrupo_do_Produto();
    if (grupo == kGrupoImprodutivos)
        Exigir_Despesa(true);
    // The by-products group is closed to this window except for third-party scrap, which must have
    // SUCATA in its description. Case does not matter: "Sucata de ferro" passes.
    if (grupo == kGrupoSubProdutos && subgrupo != kSubGrupoSucataTerceiros) {
        vx::information(QStringLiteral("Não é permitida a inclusão/alteração de produtos pertencentes a este Grupo e Sub-Grupo!"));
        return false;
    }
    const QString descricao = Campo(QStringLiteral("Descricao_Produto"))->asString();
    if (grupo == kGrupoSubProdutos && subgrupo == kSubGrupoSucataTerceiros && !descricao.toUpper().contains(QLatin1String("SUCATA"))) {
        vx::information(QStringLiteral("Sucatas de Terceiros devem possuir obrigatoriamente a expressão SUCATA contida na descrição do "
                                       "Produto!!!!"));
        return false;
    }
    if ((grupo == kGrupoRestrito || subgrupo == kSubGrupoServico) && !frmMain->Verificar_Comportamento_Entidade(101, false)) {
        vx::information(QStringLiteral("Não é permitida a inclusão/alteração de produtos pertencentes a este Grupo ou SubGrupo!"));
        return false;
    }

    const int idProduto = int(Campo(QStringLiteral("ID_Produto"))->asInteger());
    const int qualidade = int(Campo(QStringLiteral("ID_Qualidade_Material"))->asInteger());
    auto medida = [this](int i) { return Campo(QString::fromLatin1(kMedidas[i][0]))->asDecimal(); };
    // The quality and the measures are checked only for a product saved as available. One being
    // taken out of use can be saved with a quality that is itself no longer available.
    if (Campo(QStringLiteral("Produto_Disponivel"))->asString() == kSim) {
        if (qualidade >= 1
            && inteiro(Select_Generico_Valor_SCQ(QStringLiteral("Select Count(*) From CQ_Qualidade_Material Where ID_Qualidade_Material = %1"
                                                                " and Qualidade_Disponivel = 'N'")
                                                     .arg(qualidade)))
                   > 0) {
            vx::information(QStringLiteral("Não é possível efetuar a gravação, visto que a Qualidade setada para o produto não esta "
                                           "disponível!!! Favor verificar."));
            return false;
        }
        // Validar_Medidas_do_Produto answers with the message to show, and an empty text means the
        // measures are accepted. The arguments follow the order of kMedidas.
        const QString medidas = Validar_Medidas_do_Produto(idProduto, int(Campo(QStringLiteral("ID_Tipo_Produto"))->asInteger()), medida(0),
                                                           medida(1), medida(2), medida(3), medida(4), medida(5), medida(6));
        if (!medidas.isEmpty()) {
            vx::information(medidas);
            return false;
        }
    } else if (Produto_Disponivel_Anterior == kSim
               && inteiro(Select_Generico_Valor_SCE(
                      QStringLiteral("Select Count(*) From CE_Lote_Saldo S, CE_Lote L Where L.ID_Empresa = S.ID_Empresa"
                                     " and L.Serie_Lote = S.Serie_Lote and L.ID_Lote = S.ID_Lote and L.ID_Produto = %1"
                                     " and S.Saldo_Atual_Lote > 0")
                          .arg(idProduto)))
                      > 0) {
        // Reached only when the product was available before the edit and at least one of its lots
        // has a balance above zero. A product that was already unavailable skips the query.
        vx::information(QStringLiteral("Não é possível indisponibilizar um Produto que esta vinculado à Lotes com Saldo Positivo!!! "
                                       "Favor verificar."));
        return false;
    }

    // Records who saved and when. A refusal further down leaves these two values in the record,
    // and the next attempt stamps them again.
    Campo(QStringLiteral("ID_Resp_Inclusao_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
    Campo(QStringLiteral("Data_Inclusao_Produto"))->setAsDateTime(vx::now());
    // If one of the first three measures has the focus, moving on makes that edit finish before
    // width and length are read below.
    const QWidget *foco = focusWidget();
    if (foco == edtMedidas[0] || foco == edtMedidas[1] || foco == edtMedidas[2])
        focusNextChild();

    bool medidasCertas = true;
    // The width must be a multiple of 10 and the length of 100, after rounding to whole
    // millimetres. A width of 1200.40 rounds to 1200 and passes, while 1205 leaves 5 and is
    // refused. A length of 3050 leaves 50 and is refused. Zero means the measure does not apply.
    // Both are tested before returning, so the user sees both messages.
    const long long largura = std::llround(medida(1).toDouble());
    if (largura > 0 && largura % 10 != 0) {
        vx::information(QStringLiteral("Largura Errada"));
        medidasCertas = false;
    }
    const long long comprimento = std::llround(medida(2).toDouble());
    if (comprimento > 0 && comprimento % 100 != 0) {
        vx::information(QStringLiteral("Comprimento Errado"));
        medidasCertas = false;
    }
    if (!medidasCertas)
        return false;

    // An edited product must not count as its own duplicate, so its ID is excluded. On an insert
    // there is nothing to exclude and 0 is passed.
    const bool alteracao = cdsCE_Produto.state() == vx::DataSetState::Edit;
    // Compared with the text "0", so an empty answer from the query also blocks the save, unlike
    // the checks that go through inteiro.
    if (Select_Generico_Valor_SCE(Sentenca_Produto_Duplicado(frmMain->Empresa_Atual, descricao, qualidade,
                                                             Campo(QStringLiteral("Material_Decapado"))->asString(),
                                                             alteracao ? idProduto : 0))
        != QLatin1String("0")) {
        vx::information(QStringLiteral("Produto já existente, favor verificar!"));
        return false;
    }

    // A classification that is not found gives company 0, which differs from the current one and
    // is refused like that of another company. Products without a classification skip the check.
    const int classificacao = int(Campo(QStringLiteral("Codigo_Classif_Fiscal"))->asInteger());
    if (classificacao > 0
        && inteiro(Select_Generico_Valor_SCE(
               QStringLiteral("Select ID_Empresa From PG_Classificacao_Fiscal Where Codigo_Classificacao_Fiscal = %1").arg(classificacao)))
               != frmMain->Empresa_Atual) {
        vx::information(QStringLiteral("Classificação Fiscal selecionada não pertencente a Empresa Atual. Favor verificar!!!"));
        return false;
    }
    return true;
}

QString TfrmCE_Produto::Sentenca_Produto_Duplicado(int ID_Empresa, const QString &Descricao, int ID_Qualidade_Material,
                                                   const QString &Material_Decapado, int ID_Produto_Atual)
{
    // Counts the available products of the company with the same quality, pickled flag and
    // description. The collation ignores case and accents, so "Chapa Aço" equals "CHAPA ACO", and
    // outer blanks are left out. Unavailable products do not count, so their description can be
    // used again.
    QString sentenca = QStringLiteral("Select Count(*) From CE_Produto Where ID_Empresa = %1").arg(ID_Empresa);
    sentenca += ID_Qualidade_Material > 0 ? QStringLiteral(" and ID_Qualidade_Material = %1").arg(ID_Qualidade_Material)
                                          : QStringLiteral(" and ID_Qualidade_Material is Null");
    if (ID_Produto_Atual > 0)
        sentenca += QStringLiteral(" and ID_Produto <> %1").arg(ID_Produto_Atual);
    return sentenca + QStringLiteral(" and Material_Decapado = %1 and RTrim(Descricao_Produto) = %2 Collate Latin1_General_CI_AI"
                                     " and Produto_Disponivel = 'S'")
                          .arg(vx::sqlText(Material_Decapado), vx::sqlText(Descricao.trimmed()));
}

void TfrmCE_Produto::btnCancelarClick()
{
    // Raised during the whole cancel so that the handlers of the pickled buttons do not write to
    // the record. The small struct lowers it even if the inherited cancel throws.
    Solicitacao_Cancelar = true;
    const struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{Solicitacao_Cancelar};
    TfrmPadraoCadastro::btnCancelarClick();
    Estado_Controles(Estado::Consulta);
    edtDespesa->clear();
    // Undoes the reduction to group 7 that btnAlterarClick may have made.
    Recarregar_Tipos(false);
}

// ---- Keys ----

void TfrmCE_Produto::FormKeyDown(QKeyEvent &Key)
{
    // The keypad modifier is dropped so that it does not affect the shortcut. Control together
    // with Alt is left out because some keyboards send that pair for AltGr, which types
    // characters.
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        const QToolButton *botao = Key.key() == Qt::Key_I   ? btnIncluir
                                   : Key.key() == Qt::Key_A ? btnAlterar
                                   : Key.key() == Qt::Key_C ? btnCancelar
                                   : Key.key() == Qt::Key_D ? btnExcluir
                                                            : nullptr;
        // Stops the shortcut of a disabled button here, so that Ctrl+A, for example, cannot start
        // an edit when btnAlterar is closed. Other keys go on to the inherited handler.
        if (botao && !botao->isEnabled())
            return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void TfrmCE_Produto::FormKeyPress(QKeyEvent &Key)
{
    if (Key.key() == Qt::Key_Escape && Key.modifiers() == Qt::NoModifier && !btnCancelar->isEnabled()) {
        Key.accept(); // nothing to cancel; a dialog would close on Escape
        return;
    }
    TfrmPadraoCadastro::FormKeyPress(Key);
}

bool TfrmCE_Produto::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A message box or a menu taking the focus is no exit.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) {
            // The control writes (or refuses) its value first, as every exit handler sees it.
            static_cast<QObject *>(watched)->event(event);
            // Whichever watched control is left, the description is rebuilt from the current
            // values. dblkpTipo_ProdutoExit itself decides whether the type and the state allow
            // it.
            vx::guarded([this] { dblkpTipo_ProdutoExit(); });
            // The control has already received the event above, and returning true keeps Qt from
            // delivering it a second time.
            return true;
        }
    }
    return TfrmPadraoCadastro::eventFilter(watched, event);
}

// ---- Private routines ----

bool TfrmCE_Produto::Registro_em_Edicao() const
{
    // Both conditions are needed: the window must be in editing and the dataset must have a row in
    // insert or edit state, since the handlers write to the fields right after this test.
    const vx::DataSetState estado = cdsCE_Produto.state();
    return Editando() && (estado == vx::DataSetState::Insert || estado == vx::DataSetState::Edit);
}

int TfrmCE_Produto::Tipo_do_Registro() const
{
    // With no row there is no type, and 0 stands for that in the queries of Grupo_do_Produto and
    // SubGrupo_do_Produto.
    if (!cdsCE_Produto.active() || cdsCE_Produto.isEmpty())
        return 0;
    const vx::Field *tipo = Campo(QStringLiteral("ID_Tipo_Produto"));
    return tipo->isNull() ? 0 : int(tipo->asInteger());
}

int TfrmCE_Produto::Grupo_do_Produto() const
{
    // Asks the server using the type stored in the record, whereas Tipo_Escolhido reads the loaded
    // list using the type selected in the lookup. The first does not depend on which types
    // Recarregar_Tipos has loaded.
    return inteiro(Select_Generico_Valor_SCE(
        QStringLiteral("Select IsNull(ID_Grupo_Produto, 0) From CE_Tipo_Produto Where ID_Tipo_Produto = %1").arg(Tipo_do_Registro())));
}

int TfrmCE_Produto::SubGrupo_do_Produto() const
{
    return inteiro(Select_Generico_Valor_SCE(
        QStringLiteral("Select IsNull(ID_SubGrupo_Produto, 0) From CE_Tipo_Produto Where ID_Tipo_Produto = %1").arg(Tipo_do_Registro())));
}

QString TfrmCE_Produto::Tipo_Escolhido(const QString &coluna) const
{
    // Returns a column of the chosen type as trimmed text, and blank when no type is chosen, the
    // list is closed or the column is null. Callers compare it with "S" or "N" or pass it to
    // inteiro, where blank becomes 0.
    const vx::Value tipo = dblkpTipo_Produto->keyValue();
    if (tipo.isNull() || !cdsCE_Tipo_Produto.active())
        return {};
    const vx::Value valor = cdsCE_Tipo_Produto.lookup(QStringLiteral("ID_Tipo_Produto"), tipo, coluna);
    return valor.isNull() ? QString() : valor.toString().trimmed();
}

vx::Field *TfrmCE_Produto::Campo(const QString &nome) const { return cdsCE_Produto.fieldByName(nome); }

void registerWindows_UfrmCE_Produto()
{
    // Makes the window available by name through the registry, which is how callers can open it
    // and pass the properties taken in Ler_Propriedades.
    vx::registerWindow<TfrmCE_Produto>(QStringLiteral("TfrmCE_Produto"));
}
