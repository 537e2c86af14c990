/*
 * Collects optional search criteria for fixed assets and turns those filled in into one select on
 * AF_Ativo_Fixo, limited to the current company. The constructor opens the three lookup lists and
 * builds the rows, and the group list drives the subgroup list through cbGrupoChange. A product is
 * held as a key beside a read-only description, so only the search button can change it.
 * btnFiltrarClick checks the value range, appends one condition per criterion, stores the text in
 * sSQL_Filtro and accepts, and done then copies that text to a property for the opener.
 */
#include "client/assets/UfrmAF_Ativo_Fixo_Procura.h"

#include "client/assets/Consultas_Ativo_Fixo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace Procura_Ativo {

const QString kModulo_Procura = QStringLiteral("SCT");
// Serves both as the plate edit's maximum length and as the width given to the zero fill, so typed
// text can never be longer than the filled form.
constexpr int kTamanho_Placa_Procura = 7;

vx::DBCalcEdit *valor(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *e = linha.field(legenda, nome, new vx::DBCalcEdit);
    e->setDisplayFormat(QStringLiteral("####00.00"));
    return e;
}

} // namespace Procura_Ativo

TfrmAF_Ativo_Fixo_Procura::TfrmAF_Ativo_Fixo_Procura(QWidget *owner) : QDialog(owner)
{
    using namespace Procura_Ativo;
    setObjectName(QStringLiteral("frmAF_Ativo_Fixo_Procura"));
    setWindowTitle(QStringLiteral("Procura de Ativo Fixo"));

    // The departments of every company, as the asset list report offers them.
    Abrir_Tabela(cdsAF_Departamento, kModulo_Procura, QStringLiteral("dspAF_Departamento"),
                 QStringLiteral("Select ID_Departamento, Descricao_Departamento  From AF_Departamento"));
    Abrir_Tabela(cdsAF_Grupo, kModulo_Procura, QStringLiteral("dspAF_Grupo"),
                 QStringLiteral("Select ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo  From AF_Grupo"));
    // No group is chosen yet, so the list opens with key 0; cbGrupoChange reopens this same
    // dataset with the key of the group picked.
    Abrir_Tabela(cdsAF_SubGrupo, kModulo_Procura, QStringLiteral("dspAF_SubGrupo"),
                 Sentenca_SubGrupos_Ativo(0));

    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtIdentificador = l1.field<QLineEdit>(QStringLiteral("Identificador (Placa)"), QStringLiteral("edtIdentificador"));
    edtIdentificador->setMaxLength(kTamanho_Placa_Procura);
    edtCodigo = l1.field<QLineEdit>(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    // At most nine digits can be typed, so the largest code is 999999999, and the toLongLong in
    // btnFiltrarClick cannot overflow or meet a letter. An empty text is accepted too and means no
    // criterion.
    edtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtCodigo));
    l1.stretch();

    auto l2 = form.row();
    edtDescricao_Produto = l2.field<QLineEdit>(QStringLiteral("Produto"), QStringLiteral("edtDescricao_Produto"));
    // The text is for display only; the filter uses ID_Produto_Selecionado, which btnProdutoClick
    // sets together with it.
    edtDescricao_Produto->setReadOnly(true);
    edtDescricao_Produto->setMinimumWidth(edtDescricao_Produto->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    btnProduto = l2.button(QStringLiteral("btnProduto"), QStringLiteral("..."), [this] { btnProdutoClick(); });
    // A button in a dialog is auto-default unless told otherwise, and Enter in one of the edits
    // could then open the product search.
    btnProduto->setAutoDefault(false);
    l2.stretch();

    auto l3 = form.row();
    cbGrupo = Lista_Ativo(l3, QStringLiteral("Grupo"), QStringLiteral("cbGrupo"), cdsAF_Grupo, QStringLiteral("ID_Grupo_Ativo_Fixo"),
                    QStringLiteral("Descricao_Grupo_Ativo_Fixo"));
    cbGrupo->onChange = [this] { cbGrupoChange(); };
    dblkpSubGrupo = Lista_Ativo(l3, QStringLiteral("SubGrupo"), QStringLiteral("dblkpSubGrupo"), cdsAF_SubGrupo,
                          QStringLiteral("ID_SubGrupo_Ativo_Fixo"), QStringLiteral("Descricao_SubGrupo_Ativo_Fixo"));
    l3.stretch();

    auto l4 = form.row();
    edtPropriedade_Atual = l4.field<QLineEdit>(QStringLiteral("Propriedade Atual"), QStringLiteral("edtPropriedade_Atual"));
    dblkpDepartamento = Lista_Ativo(l4, QStringLiteral("Departamento"), QStringLiteral("dblkpDepartamento"), cdsAF_Departamento,
                              QStringLiteral("ID_Departamento"), QStringLiteral("Descricao_Departamento"));
    l4.stretch();

    auto l5 = form.row();
    auto aquisicao = l5.group(QStringLiteral("gbData_Aquisicao"), QStringLiteral("Data Aquisição")).row();
    edtData_Inicial = aquisicao.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = aquisicao.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    auto ciap = l5.group(QStringLiteral("gbCIAP"), QStringLiteral("CIAP (Total de ICMS a Recuperar)")).row();
    edtCIAP_Inicial = valor(ciap, QStringLiteral("Valor Inicial"), QStringLiteral("edtCIAP_Inicial"));
    edtCIAP_Final = valor(ciap, QStringLiteral("Valor Final"), QStringLiteral("edtCIAP_Final"));
    l5.stretch();

    auto l6 = form.row();
    edtObservacao = l6.field<QLineEdit>(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    edtObservacao->setMaxLength(200);
    edtObservacao->setMinimumWidth(edtObservacao->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    l6.stretch();

    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });

    vx::onExit(edtIdentificador, [this] { edtIdentificadorExit(); });
}

// Brings the plate to its full width when the focus leaves the edit. An empty edit is left empty,
// because a plate made of zeros alone would become a criterion.
void TfrmAF_Ativo_Fixo_Procura::edtIdentificadorExit()
{
    using namespace Procura_Ativo;
    const QString texto = edtIdentificador->text().trimmed();
    if (!texto.isEmpty())
        edtIdentificador->setText(Completar_Zeros_Esquerda(texto, kTamanho_Placa_Procura));
}

void TfrmAF_Ativo_Fixo_Procura::btnProdutoClick()
{
    // Zero or less means nothing was picked, and the product chosen before, with its description,
    // stays as it was.
    const int produto = Procurar_Produto_Ativo(this);
    if (produto <= 0)
        return;
    ID_Produto_Selecionado = produto;
    edtDescricao_Produto->setText(Descricao_Produto_Ativo(produto));
}

void TfrmAF_Ativo_Fixo_Procura::cbGrupoChange()
{
    using namespace Procura_Ativo;
    // Cleared before the list is reopened, otherwise a subgroup of the former group could stay
    // selected and reach the filter.
    dblkpSubGrupo->setKeyValue(vx::Value());
    Reabrir_Tabela(cdsAF_SubGrupo, Sentenca_SubGrupos_Ativo(Chave_Lista_Ativo(cbGrupo)));
}

void TfrmAF_Ativo_Fixo_Procura::btnFiltrarClick()
{
    using namespace Procura_Ativo;
    // Both limits are taken as typed and compared before anything else is done, so a refused range
    // leaves sSQL_Filtro untouched. A minimum of 100 with a maximum of 50 is refused, while equal
    // limits pass.
    const vx::Decimal minimo = edtCIAP_Inicial->valueAsTyped(), maximo = edtCIAP_Final->valueAsTyped();
    if (minimo > maximo) {
        vx::information(QStringLiteral("Valor Máximo da CIAP não pode ser menor que o Valor Mínimo!!!"));
        return;
    }
    // The handler can run while the plate edit still has the focus, so the fill is repeated here;
    // otherwise a short plate would be compared unfilled.
    edtIdentificadorExit();

    // The company condition is there in every case, so each later criterion can simply begin with
    // "and", whichever of them are filled in. The leading spaces in those pieces keep them apart
    // from the text before.
    QString sql = QStringLiteral("Select *  From AF_Ativo_Fixo  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    const QString observacao = edtObservacao->text().trimmed();
    if (!observacao.isEmpty())
        sql += QStringLiteral("    and LTrim(RTrim(Observacao)) Like ") + vx::padraoLike(observacao);
    const QString codigo = edtCodigo->text().trimmed();
    if (!codigo.isEmpty())
        sql += QStringLiteral("    and ID_Ativo_Fixo = ") + vx::sqlNumber(codigo.toLongLong());
    const QString placa = edtIdentificador->text().trimmed();
    if (!placa.isEmpty())
        sql += QStringLiteral("    and Identificador = ") + vx::sqlText(placa);
    // The period counts only when both dates are given; one date alone adds no condition.
    if (!edtData_Inicial->isEmpty() && !edtData_Final->isEmpty())
        sql += QStringLiteral("    and Data_Aquisicao >= %1    and Data_Aquisicao <= %2")
                   .arg(vx::sqlDate(edtData_Inicial->date()), vx::sqlPeriodEnd(edtData_Final->date()));
    if (ID_Produto_Selecionado > 0)
        sql += QStringLiteral("    and ID_Produto = ") + vx::sqlNumber(ID_Produto_Selecionado);
    // The group only narrows the subgroup list. The condition itself is on the subgroup key and
    // needs both lists to have a choice.
    if (Chave_Lista_Ativo(cbGrupo) > 0 && Chave_Lista_Ativo(dblkpSubGrupo) > 0)
        sql += QStringLiteral("    and ID_SubGrupo_Ativo_Fixo = ") + vx::sqlNumber(Chave_Lista_Ativo(dblkpSubGrupo));
    if (!edtPropriedade_Atual->text().trimmed().isEmpty())
        sql += QStringLiteral("    and Propriedade_Atual Like ") + vx::padraoLike(edtPropriedade_Atual->text());
    if (Chave_Lista_Ativo(dblkpDepartamento) > 0)
        sql += QStringLiteral("    and ID_Departamento = ") + vx::sqlNumber(Chave_Lista_Ativo(dblkpDepartamento));
    // The check at the top guarantees that the maximum is not below this minimum: 100 and 500 give
    // ">= 100 and <= 500".
    if (minimo > vx::Decimal())
        sql += QStringLiteral("    and CIAP_Total_ICMS_a_Recuperar >= %1    and CIAP_Total_ICMS_a_Recuperar <= %2")
                   .arg(vx::sqlNumber(minimo), vx::sqlNumber(maximo));
    // Must be set before accept, which calls done, where the text is copied to the property.
    sSQL_Filtro = sql;
    accept();
}

// Both accept and reject end here, so the property is left on either way of closing. It is set
// before the base call, since that one hides the dialog and signals its end, and a listener may
// read the property at that moment.
void TfrmAF_Ativo_Fixo_Procura::done(int result)
{
    setProperty("sSQL_Filtro", sSQL_Filtro);
    QDialog::done(result);
}

void registerWindows_UfrmAF_Ativo_Fixo_Procura()
{
    // The text is the name by which the registry opens the window, so it has to match what openers
    // pass.
    vx::registerWindow<TfrmAF_Ativo_Fixo_Procura>(QStringLiteral("TfrmAF_Ativo_Fixo_Procura"));
}
