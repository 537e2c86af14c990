/*
 * Builds the truck editing window and adds to the inherited register a plate check, a state list
 * that follows the country, and a carrier name looked up for the row shown. The name box is not
 * tied to the dataset: Ds_padraoDataChange fills it when the record changes, and the carrier
 * picker writes it directly after a choice. When opened for an automatic insert, FormShow goes
 * through the same btnIncluirClick as the user would and then fills in the plate.
 */
#include "client/registers/UfrmPG_Caminhao.h"

#include "client/registers/UfrmProcura_Transportadoras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPG_Caminhao::TfrmPG_Caminhao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Caminhao"));
    setWindowTitle(QStringLiteral("Cadastro de Caminhão"));
    Abrir_Tabela(cdsPG_Tipo_Caminhao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Caminhao"),
                 QStringLiteral("Select * From PG_Tipo_Caminhao"));
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select *  From PG_Pais  Order By Nome_Pais"));
    Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"), QStringLiteral("Select *  From PG_Estado "));

    auto form = Formulario(cdsPG_Caminhao);
    form.edit({"ID_Caminhao", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    dbedtPlaca = form.edit({"Placa", "Placa", vx::FieldType::String, 7, vx::Required});
    // Three letters and four digits, as in ABC1234; that makes the seven characters
    // btnconfirmarClick counts.
    dbedtPlaca->setEditMask(QStringLiteral("LLL0000;0;_"));
    dbedtPlaca->setCharCase(vx::CharCase::Upper);
    dbedtDescricao_Geral = form.edit({"Descricao_Geral", "Descrição Geral", vx::FieldType::String, 50});
    form.lookup({"ID_Tipo_Caminhao", "Tipo de Caminhão", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Tipo_Caminhao,
                QStringLiteral("ID_Tipo_Caminhao"), QStringLiteral("Descricao_Tipo_Caminhao"));
    auto transportadora = form.row();
    transportadora.edit({"ID_Transportadora", "Transportadora", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    edtNome_Transportadora = transportadora.layout().add(QStringLiteral("edtNome_Transportadora"), new QLineEdit);
    edtNome_Transportadora->setReadOnly(true);
    // The box only displays, so the Tab key passes over it.
    edtNome_Transportadora->setFocusPolicy(Qt::NoFocus);
    btnProcura_Transportadora = transportadora.layout().button(QStringLiteral("btnProcura_Transportadora"), QStringLiteral("..."),
                                                               [this] { btnProcura_TransportadoraClick(); });
    form.edit({"Nome_Motorista", "Motorista", vx::FieldType::String, 60});
    form.edit({"Documento_Motorista", "Documento do Motorista", vx::FieldType::String, 30});
    dblkpID_Pais_Placa = form.lookup({"ID_Pais_Placa", "País da Placa", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Pais,
                                     QStringLiteral("ID_Pais"), QStringLiteral("Nome_Pais"));
    form.lookup({"Codigo_Estado_Placa", "Estado da Placa", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Estado,
                QStringLiteral("Codigo_Estado"), QStringLiteral("Sigla_Estado;Nome_Estado"));
    form.stretch();

    // The company field is required but hidden, so the user could not fill it; a new truck takes
    // the current company here.
    cdsPG_Caminhao.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // Both handlers are attached before the register is opened, so that changes raised by the
    // opening already reach them.
    dblkpID_Pais_Placa->onChange = [this] { dblkpID_Pais_PlacaChange(); };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };

    // At most 100 trucks until the filter is used.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Caminhao"),
                   QStringLiteral("Select Top 100 *  From PG_Caminhao  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

// Reads the two inputs after the inherited work. A property that was set replaces the member of
// the same name; one that was not leaves the member as the caller assigned it.
void TfrmPG_Caminhao::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    if (const QVariant automatica = vx::takeProperty(this, "Insercao_Automatica"); automatica.isValid())
        Insercao_Automatica = automatica.toBool();
    if (const QVariant placa = vx::takeProperty(this, "Placa_Inclusao_Automatica"); placa.isValid())
        Placa_Inclusao_Automatica = placa.toString();
    if (!Insercao_Automatica)
        return;
    btnIncluirClick();
    // If the insert did not start, the plate must not be written, as the current row would be an
    // existing truck.
    if (!Editando())
        return;
    // Cut to the field's size: "ABC12345" becomes "ABC1234".
    cdsPG_Caminhao.fieldByName(QStringLiteral("Placa"))->setAsString(Placa_Inclusao_Automatica.left(7));
    // btnIncluirClick put the cursor in the plate, which is now filled, so it moves on to the next
    // field.
    dbedtDescricao_Geral->setFocus();
}

void TfrmPG_Caminhao::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    if (Editando())
        dbedtPlaca->setFocus();
}

void TfrmPG_Caminhao::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        dbedtPlaca->setFocus();
}

// Refuses an incomplete plate before the inherited confirmation can save it: "ABC123" has six
// characters, so the message is shown, the cursor returns to the plate and editing goes on. Only
// the length is tested here; the pattern is left to the edit mask.
void TfrmPG_Caminhao::btnconfirmarClick()
{
    if (!Editando())
        return;
    if (dbedtPlaca->text().trimmed().size() != 7) {
        vx::information(QStringLiteral("A placa informada é inválida. Favor fornecer novamente."));
        dbedtPlaca->setFocus();
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void TfrmPG_Caminhao::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    // A call that names a field is a change within the record and needs no query; the carrier name
    // is looked up only when the call names none.
    if (Field)
        return;
    const bool registro = cdsPG_Caminhao.active() && !cdsPG_Caminhao.isEmpty();
    // Without a current row the id is 0 and the select still runs, so the box is rewritten in that
    // case too.
    const qint64 transportadora = registro ? cdsPG_Caminhao.fieldByName(QStringLiteral("ID_Transportadora"))->asInteger() : 0;
    edtNome_Transportadora->setText(Select_Generico_Valor_Geral(
        QStringLiteral("Select Nome_Razao_Transportadora  From PG_Transportadora  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
        + QStringLiteral("   and ID_Transportadora = ") + vx::sqlNumber(transportadora)));
}

// Reloads the states for the chosen country only, because a state code identifies a state just
// within its country.
void TfrmPG_Caminhao::dblkpID_Pais_PlacaChange()
{
    const vx::Value pais = dblkpID_Pais_Placa->keyValue();
    Reabrir_Tabela(cdsPG_Estado, QStringLiteral("Select *  From PG_Estado  Where ID_Pais = ")
                                     + vx::sqlNumber(pais.toInt())
                                     + QStringLiteral(" Order By Nome_Estado"));
}

void TfrmPG_Caminhao::btnProcura_TransportadoraClick()
{
    if (!Editando())
        return;
    TfrmProcura_Transportadoras procura(this);
    vx::showModal(procura);
    // Closing the picker without a choice keeps the truck's present carrier and name.
    if (procura.Transportadora_Selecionada <= 0)
        return;
    cdsPG_Caminhao.fieldByName(QStringLiteral("ID_Transportadora"))->setAsInteger(procura.Transportadora_Selecionada);
    // Written here because the field change above does not make Ds_padraoDataChange look the name
    // up.
    edtNome_Transportadora->setText(procura.Razao_Social_Transportadora);
}

// Registration by name is what lets an opener create the window without its class and pass the
// inputs as properties.
void registerWindows_UfrmPG_Caminhao()
{
    vx::registerWindow<TfrmPG_Caminhao>(QStringLiteral("TfrmPG_Caminhao"));
}
