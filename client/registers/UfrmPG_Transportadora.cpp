/*
 * Maintains the carriers of the current company on top of the standard register window. The button
 * overrides let the base class act first, except that confirming checks for a duplicate number
 * beforehand, and then lock or unlock the controls through Habilitar_Controles. Operacao_Inclusao
 * carries from the insert button to the confirm button whether the record is new. Label, mask and
 * place names are not set by the buttons alone: they follow the dataset through
 * Ds_padraoDataChange, also when the user moves between records.
 */
#include "client/registers/UfrmPG_Transportadora.h"

#include "client/registers/UfrmProcura_Municipio.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The 0 in the second part keeps the punctuation out of the stored value, so the field holds 11
// digits for a CPF and 14 for a CNPJ.
const QString kMascaraCPF_Transportadora = QStringLiteral("000.000.000-00;0;_");
const QString kMascaraCNPJ_Transportadora = QStringLiteral("00.000.000/0000-00;0;_");

// A read-only box beside a code, showing its name.
QLineEdit *Nome_ao_Lado(vx::FieldForm &linha, const char *nome)
{
    auto *edit = linha.layout().add(QString::fromLatin1(nome), new QLineEdit);
    edit->setReadOnly(true);
    // Keeps the box out of the tab order, as there is nothing to type in it.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

TfrmPG_Transportadora::TfrmPG_Transportadora(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Transportadora"));
    setWindowTitle(QStringLiteral("Cadastro de Transportadoras"));
    // Opened before the form is built, because the charge type lookup further down lists its rows.
    Abrir_Tabela(cdsPG_Tipo_Cobranca_Transporte, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Cobranca_Transporte"),
                 QStringLiteral("Select *  From PG_Tipo_Cobranca_Transporte "));

    auto form = Formulario(cdsPG_Transportadora);
    form.edit({"ID_Transportadora", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    // Has no control, but must be declared: onNewRecord fills it and the query filters on it.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    dbcbTipo_de_Pessoa = form.control({"Tipo_de_Pessoa", "Tipo de Pessoa", vx::FieldType::FixedString, 1}, QStringLiteral("dbcb"),
                                      new vx::DBComboBox);
    dbcbTipo_de_Pessoa->setItems({QStringLiteral("Física"), QStringLiteral("Jurídica")}, {QStringLiteral("F"), QStringLiteral("J")});
    dbedtNome_Razao_Transportadora = form.edit({"Nome_Razao_Transportadora", "Razão Social", vx::FieldType::String, 60});
    dbedtCNPJ_CPF_Transportadora = form.edit({"CNPJ_CPF_Transportadora", "CNPJ / CPF", vx::FieldType::String, 15});
    // The caption is kept in a member because Mostrar_Tipo_de_Pessoa switches it between CPF and
    // CNPJ.
    lblCNPJ_CPF_Transportadora = vx::captionLabel(dbedtCNPJ_CPF_Transportadora);
    lblCNPJ_CPF_Transportadora->setObjectName(QStringLiteral("lblCNPJ_CPF_Transportadora"));
    form.edit({"Inscr_Est_Transportadora", "Inscrição Estadual", vx::FieldType::String, 20, vx::Required});
    auto endereco = form.row();
    endereco.edit({"Endereco_Transportadora", "Endereço", vx::FieldType::String, 60});
    endereco.edit({"Numero_Transportadora", "Número", vx::FieldType::Integer});
    auto complemento = form.row();
    complemento.edit({"Complemento_Transportadora", "Complemento", vx::FieldType::String, 20});
    complemento.edit({"Bairro_Transportadora", "Bairro", vx::FieldType::String, 30});
    // Filled only through the municipality search; each code with its name beside it.
    auto municipio = form.row();
    municipio.edit({"ID_Municipio", "Município", vx::FieldType::Integer})->setReadOnly(true);
    edtNome_Municipio = Nome_ao_Lado(municipio, "edtNome_Municipio");
    btnProcurar_Produto =
        municipio.layout().button(QStringLiteral("btnProcurar_Produto"), QStringLiteral("..."), [this] { btnProcurar_ProdutoClick(); });
    auto estado = form.row();
    estado.edit({"Codigo_Estado", "Estado", vx::FieldType::Integer})->setReadOnly(true);
    edtNome_Estado = Nome_ao_Lado(estado, "edtNome_Estado");
    estado.edit({"ID_Pais", "País", vx::FieldType::Integer})->setReadOnly(true);
    edtNome_Pais = Nome_ao_Lado(estado, "edtNome_Pais");
    form.edit({"CEP_Transportadora", "CEP", vx::FieldType::FixedString, 8})->setEditMask(QStringLiteral("99999-999;0;_"));
    dbcbTransportadora_Disponivel = form.yesNo({"Transportadora_Disponivel", "Disponível", vx::FieldType::FixedString, 1});
    dblkpID_Tipo_Cobranca_Transporte =
        form.lookup({"ID_Tipo_Cobranca_Transporte", "Tipo de Cobrança", vx::FieldType::Integer, 0, vx::Required},
                    cdsPG_Tipo_Cobranca_Transporte, QStringLiteral("ID_Tipo_Cobranca_Transporte"),
                    QStringLiteral("Descr_Tipo_Cobranca_Transporte"));
    form.stretch();

    // A new carrier starts as an available company ("J", "S"). Without the company number the
    // saved row would not match the filter of the query below.
    cdsPG_Transportadora.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("Tipo_de_Pessoa"))->setAsString(QStringLiteral("J"));
        ds.fieldByName(QStringLiteral("Transportadora_Disponivel"))->setAsString(QStringLiteral("S"));
    };
    dbcbTipo_de_Pessoa->onChange = [this] { dbcbTipo_de_PessoaChange(); };
    vx::onFocusOut(dbedtCNPJ_CPF_Transportadora, [this] { dbedtCNPJ_CPF_TransportadoraExit(); });
    // Set before the table is opened, so that changes raised by the opening already reach this
    // window.
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    // The window starts in browsing state. This call uses controls created above and cannot move
    // ahead of them.
    Habilitar_Controles(false, false);

    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Transportadora"),
                   QStringLiteral("Select *  From PG_Transportadora Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By Nome_Razao_Transportadora "));
}

// Called with (true, true) on insertion, (true, false) on change and (false, false) when browsing.
// Inclusao has no effect while Habilitar is false.
void TfrmPG_Transportadora::Habilitar_Controles(bool Habilitar, bool Inclusao)
{
    btnProcurar_Produto->setEnabled(Habilitar);
    dbcbTransportadora_Disponivel->setEnabled(Habilitar);
    dblkpID_Tipo_Cobranca_Transporte->setEnabled(Habilitar);
    // The number and the form it takes are chosen when the carrier is created.
    dbcbTipo_de_Pessoa->setEnabled(Habilitar && Inclusao);
    dbedtCNPJ_CPF_Transportadora->setEnabled(Habilitar && Inclusao);
}

void TfrmPG_Transportadora::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // If the base class did not start editing, the controls have to stay locked.
    if (!Editando())
        return;
    Operacao_Inclusao = true;
    Habilitar_Controles(true, true);
    dbedtNome_Razao_Transportadora->setFocus();
}

void TfrmPG_Transportadora::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    Operacao_Inclusao = false;
    Habilitar_Controles(true, false);
    dbedtNome_Razao_Transportadora->setFocus();
}

void TfrmPG_Transportadora::btnconfirmarClick()
{
    // The control being edited must be written successfully first, since the number is read from
    // the dataset below and not from the screen.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    // Needed only on insertion, because the number is locked when an existing carrier is changed.
    if (Operacao_Inclusao) {
        const QString numero = cdsPG_Transportadora.fieldByName(QStringLiteral("CNPJ_CPF_Transportadora"))->asString();
        // Counts within the current company only, so another company may hold the same number.
        // RTrim drops trailing blanks of the column before comparing.
        const QString cadastradas = Select_Generico_Valor_Geral(
            QStringLiteral("Select Count(*)  From PG_Transportadora  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
            + QStringLiteral("   and RTrim(CNPJ_CPF_Transportadora) = ") + vx::sqlText(numero));
        if (cadastradas.trimmed().toLongLong() > 0) {
            vx::information(QStringLiteral("Já existe uma transportadora cadastrada com este CNPJ/CPF !!!"));
            // Leaves the insertion open, so the user can correct the number and confirm again.
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the controls stay unlocked and Operacao_Inclusao keeps its value, so a
    // second confirm repeats the duplicate check for a new record.
    if (!Atualizacao_OK)
        return;
    Operacao_Inclusao = false;
    Habilitar_Controles(false, false);
    Mostrar_Tipo_de_Pessoa();
}

void TfrmPG_Transportadora::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Operacao_Inclusao = false;
    Habilitar_Controles(false, false);
}

// A null Field stands for a change of the whole record, so everything is refreshed. Otherwise only
// the part that depends on the changed field is: the type drives label and mask, and any of the
// three place codes drives the names.
void TfrmPG_Transportadora::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    if (!Field || Field->fieldName() == QLatin1String("Tipo_de_Pessoa"))
        Mostrar_Tipo_de_Pessoa();
    if (!Field || Field->fieldName() == QLatin1String("ID_Pais") || Field->fieldName() == QLatin1String("Codigo_Estado")
        || Field->fieldName() == QLatin1String("ID_Municipio"))
        Mostrar_Nomes();
}

void TfrmPG_Transportadora::Mostrar_Tipo_de_Pessoa()
{
    // Anything but "F" (an empty type too) is a company.
    const bool fisica = cdsPG_Transportadora.active() && !cdsPG_Transportadora.isEmpty()
                        && cdsPG_Transportadora.fieldByName(QStringLiteral("Tipo_de_Pessoa"))->asString() == QLatin1String("F");
    // The index follows the order given to setItems: 0 is "Física", 1 is "Jurídica".
    dbcbTipo_de_Pessoa->setCurrentIndex(fisica ? 0 : 1);
    lblCNPJ_CPF_Transportadora->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    const QString mascara = fisica ? kMascaraCPF_Transportadora : kMascaraCNPJ_Transportadora;
    // This runs on each change of record, so the mask is set again only when the person type
    // really differs.
    if (dbedtCNPJ_CPF_Transportadora->editMask() != mascara)
        dbedtCNPJ_CPF_Transportadora->setEditMask(mascara);
}

void TfrmPG_Transportadora::Mostrar_Nomes()
{
    // Without a current record the three codes are taken as 0 instead of being read from the
    // dataset.
    const bool registro = cdsPG_Transportadora.active() && !cdsPG_Transportadora.isEmpty();
    auto codigo = [&](const char *campo) {
        return registro ? cdsPG_Transportadora.fieldByName(QString::fromLatin1(campo))->asInteger() : qint64(0);
    };
    const Nomes_Localizacao nomes = Buscar_Nomes_Localizacao(codigo("ID_Pais"), codigo("Codigo_Estado"), codigo("ID_Municipio"));
    edtNome_Pais->setText(nomes.Pais);
    edtNome_Estado->setText(nomes.Estado);
    edtNome_Municipio->setText(nomes.Municipio);
}

void TfrmPG_Transportadora::dbcbTipo_de_PessoaChange()
{
    if (!Editando())
        return;
    // A number typed for one type does not fit the other, 11 digits against 14, so it has to be
    // entered again.
    cdsPG_Transportadora.fieldByName(QStringLiteral("CNPJ_CPF_Transportadora"))->clear();
    // The choice was written into Tipo_de_Pessoa; the label and the mask follow it.
    Mostrar_Tipo_de_Pessoa();
}

void TfrmPG_Transportadora::dbedtCNPJ_CPF_TransportadoraExit()
{
    // The check applies only while there is something to confirm. Leaving the field because the
    // window is being hidden must not raise a message.
    if (!btnconfirmar->isEnabled() || !isVisible())
        return;
    // An empty number is let through here, so the user can leave the field and fill it later.
    if (cdsPG_Transportadora.fieldByName(QStringLiteral("CNPJ_CPF_Transportadora"))->asString().trimmed().isEmpty())
        return;
    if (Validar_CPF_CNPJ(dbedtCNPJ_CPF_Transportadora->text()))
        return;
    vx::information(lblCNPJ_CPF_Transportadora->text() + QStringLiteral(" Inválido!"));
    // Brings the user back to the field, which can then be left with a valid or an empty number.
    dbedtCNPJ_CPF_Transportadora->setFocus();
}

// Writes all three codes from one search, so country, state and municipality belong together. Each
// assignment is a field change that Ds_padraoDataChange answers by looking up the names, so no
// name is set here. The dataset must be in edit mode, which holds because the button is enabled
// only then.
void TfrmPG_Transportadora::btnProcurar_ProdutoClick()
{
    TfrmProcura_Municipio procura(this);
    vx::showModal(procura);
    cdsPG_Transportadora.fieldByName(QStringLiteral("ID_Pais"))->setAsInteger(procura.ID_Pais);
    cdsPG_Transportadora.fieldByName(QStringLiteral("Codigo_Estado"))->setAsInteger(procura.Codigo_Estado);
    cdsPG_Transportadora.fieldByName(QStringLiteral("ID_Municipio"))->setAsInteger(procura.ID_Municipio);
}

void registerWindows_UfrmPG_Transportadora()
{
    vx::registerWindow<TfrmPG_Transportadora>(QStringLiteral("TfrmPG_Transportadora"));
}
