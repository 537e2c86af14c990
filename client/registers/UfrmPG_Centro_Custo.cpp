/*
 * Builds the cost-centre editing window for the current company and translates between the stored
 * availability letter and a Sim/Não box. The box is a plain combo box with no tie to the dataset,
 * so the value is carried by hand: Mostrar_Disponivel takes it from the row to the box, and
 * btnconfirmarClick takes it from the box to the row before the inherited confirmation.
 * Habilitar_Caixas opens the box and the group list for use only while a record is being edited.
 */
#include "client/registers/UfrmPG_Centro_Custo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

namespace {

// These texts are both shown in the box and compared when it is read back, so the two directions
// agree only while they share these constants.
const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Não");

} // namespace

TfrmPG_Centro_Custo::TfrmPG_Centro_Custo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Centro_Custo"));
    setWindowTitle(QStringLiteral("Cadastro de Centros de Custo"));
    // One company number serves the group list and the register, so a cost centre is offered only
    // groups of its own company.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsPG_Centro_Custo_Grupo, QStringLiteral("Geral"), QStringLiteral("dspPG_Centro_Custo_Grupo"),
                 QStringLiteral("Select *  From PG_Centro_Custo_Grupo  Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By ID_Empresa, ID_Centro_Custo_Grupo"));

    auto form = Formulario(cdsPG_Centro_Custo);
    form.edit({"ID_Centro_Custo", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Descricao_Abrev_CC", "Descrição Abreviada", vx::FieldType::String, 10, vx::Required})->setCharCase(vx::CharCase::Upper);
    form.edit({"Descricao_CC", "Descrição do Centro de Custos", vx::FieldType::String, 0, vx::Required});
    dblkpID_Centro_Custo_Grupo = form.lookup({"ID_Centro_Custo_Grupo", "Grupo", vx::FieldType::Integer, 0, vx::Required},
                                             cdsPG_Centro_Custo_Grupo, QStringLiteral("ID_Centro_Custo_Grupo"),
                                             QStringLiteral("Descr_Centro_Custo_Grupo"));
    form.edit({"Codigo_Centro_Custo", "Código Contábil", vx::FieldType::String, 10, vx::Required});
    // Declared without an edit of its own; the combo box created next stands in for it.
    form.field({"Centro_de_Custo_Disponivel", "Disponível", vx::FieldType::String, 1, vx::Required});
    cbCentro_de_Custo_Disponivel = form.layout().field(QStringLiteral("Disponível"), QStringLiteral("cbCentro_de_Custo_Disponivel"),
                                                       new QComboBox);
    cbCentro_de_Custo_Disponivel->addItems({kSim, kNao});
    // Nothing is selected until a row is shown. The box text is then empty, matches neither
    // constant, and a confirmation would leave the field alone.
    cbCentro_de_Custo_Disponivel->setCurrentIndex(-1);
    form.stretch();
    Habilitar_Caixas(false);

    // New records start as available and in the current company, which is hidden and could not be
    // typed.
    cdsPG_Centro_Custo.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
        d.fieldByName(QStringLiteral("Centro_de_Custo_Disponivel"))->setAsString(QStringLiteral("S"));
    };
    cdsPG_Centro_Custo.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Disponivel(); };
    Abrir_Cadastro("Geral", "dspPG_Centro_Custo",
                   QStringLiteral("Select *  From PG_Centro_Custo  Where ID_Empresa = ") + empresa
                       + QStringLiteral(" Order By ID_Centro_Custo"));
    // Covers the first row even if the opening did not call the scroll handler.
    Mostrar_Disponivel();
}

void TfrmPG_Centro_Custo::Habilitar_Caixas(bool Sim)
{
    cbCentro_de_Custo_Disponivel->setEnabled(Sim);
    dblkpID_Centro_Custo_Grupo->setEnabled(Sim);
}

// "S" shows "Sim", "N" "Não"; anything else leaves the box as it was.
void TfrmPG_Centro_Custo::Mostrar_Disponivel()
{
    // Without a row there is no letter to read, so the box keeps its last text.
    if (!cdsPG_Centro_Custo.active() || cdsPG_Centro_Custo.isEmpty())
        return;
    const QString valor = cdsPG_Centro_Custo.fieldByName(QStringLiteral("Centro_de_Custo_Disponivel"))->asString().trimmed();
    if (valor == QLatin1String("S"))
        cbCentro_de_Custo_Disponivel->setCurrentText(kSim);
    else if (valor == QLatin1String("N"))
        cbCentro_de_Custo_Disponivel->setCurrentText(kNao);
}

void TfrmPG_Centro_Custo::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Caixas(true);
    // Shows the "S" that onNewRecord has just set, in place of the value of the row left behind.
    Mostrar_Disponivel();
    // The edit is found by its object name, "dbedt" plus the field name; renaming the field means
    // changing this string too.
    findChild<QWidget *>(QStringLiteral("dbedtID_Centro_Custo"))->setFocus();
}

void TfrmPG_Centro_Custo::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Caixas(true);
    findChild<QWidget *>(QStringLiteral("dbedtDescricao_Abrev_CC"))->setFocus();
}

// Writes the letter into the field before the inherited confirmation, because a value set
// afterwards would miss the save. With "Não" in the box the row gets "N". When no record is being
// edited, the field is not touched.
void TfrmPG_Centro_Custo::btnconfirmarClick()
{
    Habilitar_Caixas(false);
    vx::Field *disponivel = cdsPG_Centro_Custo.fieldByName(QStringLiteral("Centro_de_Custo_Disponivel"));
    if (Editando() && cbCentro_de_Custo_Disponivel->currentText() == kSim)
        disponivel->setAsString(QStringLiteral("S"));
    else if (Editando() && cbCentro_de_Custo_Disponivel->currentText() == kNao)
        disponivel->setAsString(QStringLiteral("N"));
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Editando())
        Habilitar_Caixas(true); // refused: editing goes on
}

void TfrmPG_Centro_Custo::btnCancelarClick()
{
    Habilitar_Caixas(false);
    TfrmPadraoCadastro::btnCancelarClick();
    // Cancelling does not reach the box by itself: if the row holds "S" and the user had picked
    // "Não", this puts "Sim" back.
    Mostrar_Disponivel();
}

void registerWindows_UfrmPG_Centro_Custo()
{
    vx::registerWindow<TfrmPG_Centro_Custo>(QStringLiteral("TfrmPG_Centro_Custo"));
}
