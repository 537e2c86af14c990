/*
 * Gathers freight criteria in a dialog and composes a select from them, which it leaves in
 * Sentenca_SQL without running it. The three lookups are read only when the filter button is
 * pressed, while the carrier and the municipality live in ID members filled by their "..."
 * buttons, their text boxes being for display. btnFiltrarClick() checks that something was given,
 * builds the text and accepts. done() then copies the IDs and the select into properties, so
 * openers that know the window only by its registered name can read them.
 */
#include "client/registers/UfrmProcura_PG_Transportadora_Valor_Frete.h"

#include "client/registers/Frete.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds a captioned lookup to the form and ties it to its list: the column named by chave supplies
// the key that Chave_Procura_Frete() later reads, and descricao names the column shown to the
// user.
vx::DBLookupComboBox *Lista_Procura_Frete(vx::FormBuilder &form, const QString &caption, const QString &name, vx::ClientDataSet &lista,
                            const QString &chave, const QString &descricao)
{
    auto *combo = form.field(caption, name, new vx::DBLookupComboBox);
    combo->setListSource(&lista);
    combo->setLookupField(chave);
    combo->setLookupDisplay(descricao);
    return combo;
}

// The lookup's key, 0 when nothing is chosen.
qint64 Chave_Procura_Frete(const vx::DBLookupComboBox *combo)
{
    // A null key is turned into 0 so that btnFiltrarClick() can use the same "> 0" test for
    // lookups and for the ID members.
    const vx::Value v = combo->keyValue();
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

TfrmProcura_PG_Transportadora_Valor_Frete::TfrmProcura_PG_Transportadora_Valor_Frete(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_PG_Transportadora_Valor_Frete"));
    setWindowTitle(QStringLiteral("Procura Valores de Frete da Transportadora"));
    // The list datasets are prepared here, ahead of the lookups that take them as their sources
    // below.
    Abrir_Listas_Frete(cdsPG_Tipo_Transporte, cdsPG_Tipo_Operacao_Transporte, cdsCE_SubGrupo_Produto);

    vx::FormBuilder form(this);
    auto transportadora = form.group(QStringLiteral("gbTransportadora"), QStringLiteral("Transportadora")).row();
    // The search filters by ID_Transportadora_Selecionada and does not read this text, so a name
    // typed here would have no effect.
    edtNome_Transportadora = Somente_Leitura_Frete(transportadora.add(QStringLiteral("edtNome_Transportadora"), new QLineEdit,
                                                                QStringLiteral("Transportadora")));
    btnProcura_Transportadora = transportadora.button(QStringLiteral("btnProcura_Transportadora"), QStringLiteral("..."),
                                                      [this] { btnProcura_TransportadoraClick(); });
    dblkpTipo_Transporte = Lista_Procura_Frete(form, QStringLiteral("Tipo de Transporte"), QStringLiteral("dblkpTipo_Transporte"), cdsPG_Tipo_Transporte,
                                 QStringLiteral("ID_Tipo_Transporte"), QStringLiteral("Descricao_Tipo_Transporte"));
    dblkpTipo_Operacao_Transporte =
        Lista_Procura_Frete(form, QStringLiteral("Tipo de Operação"), QStringLiteral("dblkpTipo_Operacao_Transporte"), cdsPG_Tipo_Operacao_Transporte,
              QStringLiteral("ID_Tipo_Operacao_Transporte"), QStringLiteral("Descr_Tipo_Operacao_Transporte"));
    dblkpSubGrupo_Produto = Lista_Procura_Frete(form, QStringLiteral("SubGrupo de Produto"), QStringLiteral("dblkpSubGrupo_Produto"),
                                  cdsCE_SubGrupo_Produto, QStringLiteral("ID_SubGrupo_Produto"), QStringLiteral("Descricao_SubGrupo_Produto"));
    auto localidade = form.group(QStringLiteral("gbLocalidade"), QStringLiteral("Localidade"));
    auto municipio = localidade.row();
    edtNome_Municipio = Somente_Leitura_Frete(municipio.field(QStringLiteral("Município"), QStringLiteral("edtNome_Municipio"), new QLineEdit));
    btnProcura_Municipio =
        municipio.button(QStringLiteral("btnProcura_Municipio"), QStringLiteral("..."), [this] { btnProcura_MunicipioClick(); });
    auto estado = localidade.row();
    edtNome_Estado = Somente_Leitura_Frete(estado.field(QStringLiteral("Estado"), QStringLiteral("edtNome_Estado"), new QLineEdit));
    edtNome_Pais = Somente_Leitura_Frete(estado.field(QStringLiteral("País"), QStringLiteral("edtNome_Pais"), new QLineEdit));
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    // Enter presses this button, unless the focus is on another button that takes Enter itself.
    btnFiltrar->setDefault(true);
}

// The ID member and the name box are passed together so that the code used in the search and the
// name on screen belong to the same carrier.
void TfrmProcura_PG_Transportadora_Valor_Frete::btnProcura_TransportadoraClick()
{
    Escolher_Transportadora_Frete(this, ID_Transportadora_Selecionada, edtNome_Transportadora);
}

void TfrmProcura_PG_Transportadora_Valor_Frete::btnProcura_MunicipioClick()
{
    // When the picker returns nothing, the earlier choice stays as it was. The three codes are
    // replaced together, because a municipality is filtered by its country and state too.
    if (const auto municipio = Escolher_Municipio_Frete(this, edtNome_Municipio, edtNome_Estado, edtNome_Pais)) {
        ID_Pais_Selecionado = municipio->ID_Pais;
        Codigo_Estado_Selecionado = municipio->Codigo_Estado;
        ID_Municipio_Selecionado = municipio->ID_Municipio;
    }
}

// Sentenca_SQL is cleared first, so a refused search leaves no select from an earlier run. The
// conditions are collected in a list and joined at the end, which avoids tracking which one comes
// first. Carrier 7 with subgroup 3 gives "Where", then "ID_Transportadora = 7 and
// ID_SubGrupo_Produto = 3", apart from extra blanks.
void TfrmProcura_PG_Transportadora_Valor_Frete::btnFiltrarClick()
{
    Sentenca_SQL.clear();
    const qint64 tipoTransporte = Chave_Procura_Frete(dblkpTipo_Transporte);
    const qint64 tipoOperacao = Chave_Procura_Frete(dblkpTipo_Operacao_Transporte);
    const qint64 subGrupo = Chave_Procura_Frete(dblkpSubGrupo_Produto);
    // Only the municipality is tested for the location, since btnProcura_MunicipioClick() sets
    // country and state along with it.
    if (ID_Transportadora_Selecionada <= 0 && tipoTransporte <= 0 && tipoOperacao <= 0 && subGrupo <= 0 && ID_Municipio_Selecionado <= 0) {
        vx::information(QStringLiteral("Obrigatório informar um critério para a pesquisa"));
        return;
    }
    QStringList condicoes;
    if (ID_Transportadora_Selecionada > 0)
        condicoes << QStringLiteral(" ID_Transportadora = ") + vx::sqlNumber(ID_Transportadora_Selecionada);
    if (tipoTransporte > 0)
        condicoes << QStringLiteral(" ID_Tipo_Transporte = ") + vx::sqlNumber(tipoTransporte);
    if (tipoOperacao > 0)
        condicoes << QStringLiteral(" ID_Tipo_Operacao_Transporte = ") + vx::sqlNumber(tipoOperacao);
    if (subGrupo > 0)
        condicoes << QStringLiteral(" ID_SubGrupo_Produto = ") + vx::sqlNumber(subGrupo);
    // The location goes in as a single list entry that already holds its own "and" words, and only
    // when all three codes are positive.
    if (ID_Pais_Selecionado > 0 && Codigo_Estado_Selecionado > 0 && ID_Municipio_Selecionado > 0)
        condicoes << QStringLiteral("       ID_Pais = ") + vx::sqlNumber(ID_Pais_Selecionado) + QStringLiteral("   and Codigo_Estado = ")
                         + vx::sqlNumber(Codigo_Estado_Selecionado) + QStringLiteral("   and ID_Municipio = ")
                         + vx::sqlNumber(ID_Municipio_Selecionado);
    // Prevents a select that ends in a bare "Where"; with no conditions the text stays empty as
    // cleared above.
    if (!condicoes.isEmpty())
        Sentenca_SQL = QStringLiteral("Select *  From PG_Transportadora_Valor_Frete  Where ") + condicoes.join(QStringLiteral(" and "));
    accept();
}

// Runs for accept() and reject() alike. The carrier and location chosen are published even after a
// cancel, so it is Sentenca_SQL that tells whether a search was composed.
void TfrmProcura_PG_Transportadora_Valor_Frete::done(int result)
{
    setProperty("ID_Transportadora_Selecionada", ID_Transportadora_Selecionada);
    setProperty("ID_Pais_Selecionado", ID_Pais_Selecionado);
    setProperty("Codigo_Estado_Selecionado", Codigo_Estado_Selecionado);
    setProperty("ID_Municipio_Selecionado", ID_Municipio_Selecionado);
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_PG_Transportadora_Valor_Frete()
{
    vx::registerWindow<TfrmProcura_PG_Transportadora_Valor_Frete>(QStringLiteral("TfrmProcura_PG_Transportadora_Valor_Frete"));
}
