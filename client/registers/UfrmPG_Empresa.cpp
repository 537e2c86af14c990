/*
 * Edits the companies, whatever the current one is. The country, state and municipality codes are
 * read-only on the form and are written together by the municipality search, while three labels
 * show their names. A data-change handler keeps those labels in step with the record. The group
 * lookup, the availability box and the search button are locked by hand, and the button overrides
 * open or close them after the inherited step.
 */
#include "client/registers/UfrmPG_Empresa.h"

#include "client/registers/UfrmProcura_Municipio.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

TfrmPG_Empresa::TfrmPG_Empresa(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Empresa"));
    setWindowTitle(QStringLiteral("Cadastro de Empresas"));
    // Opened before the form is built, as the group lookup further down takes its choices from
    // this dataset.
    Abrir_Tabela(cdsPG_Empresa_Grupo, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa_Grupo"),
                 QStringLiteral("Select * From PG_Empresa_Grupo Order By Descricao_Empresa_Grupo"));

    auto form = Formulario(cdsPG_Empresa);
    dbedtID_Empresa = form.edit({"ID_Empresa", "Código", vx::FieldType::Integer, 0, vx::Required});
    dbedtRazao_Social_Empresa = form.edit({"Razao_Social_Empresa", "Razão Social", vx::FieldType::String, 0, vx::Required});
    form.edit({"Nome_Fantasia_Empresa", "Nome Fantasia", vx::FieldType::String, 60, vx::Required});
    dbedtCNPJ_Empresa = form.edit({"CNPJ_Empresa", "CNPJ", vx::FieldType::String, 15, vx::Required});
    // The 0 in the middle of the mask keeps the punctuation out of the stored value, so the field
    // holds only the characters typed.
    dbedtCNPJ_Empresa->setEditMask(QStringLiteral("00.000.000/0000-00;0;_"));
    vx::onFocusOut(dbedtCNPJ_Empresa, [this] { dbedtCNPJ_EmpresaExit(); });
    auto inscricoes = form.row();
    inscricoes.edit({"Inscricao_Estadual_Empresa", "Inscrição Estadual", vx::FieldType::String, 20});
    inscricoes.edit({"Inscricao_Municipal_Empresa", "Inscrição Municipal", vx::FieldType::String, 20});
    auto endereco = form.row();
    endereco.edit({"Endereco_Empresa", "Endereço", vx::FieldType::String, 60, vx::Required});
    endereco.edit({"Numero_Empresa", "Número", vx::FieldType::Integer, 0, vx::Required});
    auto complemento = form.row();
    complemento.edit({"Complemento_Empresa", "Complemento", vx::FieldType::String, 40});
    complemento.edit({"Bairro_Empresa", "Bairro", vx::FieldType::String, 30, vx::Required});
    // Filled only through the municipality search; each code with its name beside it.
    auto local = form.row();
    // Read-only so that a typed code cannot disagree with the state and country next to it.
    local.edit({"ID_Municipio", "Município", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    lblNome_Municipio = local.layout().label(QStringLiteral("lblNome_Municipio"), QString());
    btnProcura_Municipio =
        local.layout().button(QStringLiteral("btnProcura_Municipio"), QStringLiteral("..."), [this] { btnProcura_MunicipioClick(); });
    auto estado = form.row();
    estado.edit({"Codigo_Estado", "Estado", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    lblNome_Estado = estado.layout().label(QStringLiteral("lblNome_Estado"), QString());
    estado.edit({"ID_Pais", "País", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    lblNome_Pais = estado.layout().label(QStringLiteral("lblNome_Pais"), QString());
    // As with the CNPJ, the hyphen is only shown: 12345-678 fits the 8-character field as
    // 12345678.
    form.edit({"CEP_Empresa", "CEP", vx::FieldType::FixedString, 8, vx::Required})->setEditMask(QStringLiteral("00000-000;0;_"));
    dblkpID_Empresa_Grupo = form.lookup({"ID_Empresa_Grupo", "Grupo de Empresas", vx::FieldType::Integer}, cdsPG_Empresa_Grupo,
                                        "ID_Empresa_Grupo", "Descricao_Empresa_Grupo");
    dbcbEmpresa_Disponivel = form.yesNo({"Empresa_Disponivel", "Disponível", vx::FieldType::FixedString, 1, vx::Required});
    form.edit({"Posto_Fiscal_da_Comarca", "Posto Fiscal da Comarca", vx::FieldType::String, 10});
    // The partner the Sintegra file names as contact, who signs the digital books (ECD) as director
    // and the tax books' terms.
    auto socio = form.row();
    socio.edit({"Nome_do_Socio_Responsavel", "Sócio Responsável", vx::FieldType::String, 60});
    socio.edit({"CPF_do_Socio_Responsavel", "CPF do Sócio Responsável", vx::FieldType::String, 14});
    socio.edit({"RG_do_Socio_Responsavel", "RG do Sócio Responsável", vx::FieldType::String, 20});
    // What the opening and closing terms of the tax books print.
    form.edit({"Registro_Junta_Comercial", "Registro na Junta Comercial", vx::FieldType::String, 30});
    form.edit({"Nome_Representante_Legal", "Representante Legal", vx::FieldType::String, 60});
    form.edit({"CRC_Representante_Legal", "C.R.C. do Representante", vx::FieldType::String, 20});
    form.stretch();
    // Needs the three controls to exist already, and leaves them locked for the browsing state in
    // which the window opens.
    Habilitar_Controles(false);

    cdsPG_Empresa.onNewRecord = [](vx::ClientDataSet &ds) { ds.fieldByName(QStringLiteral("Empresa_Disponivel"))->setAsString(QStringLiteral("S")); };
    // The inherited handler is called explicitly because this assignment takes the event for
    // itself. A null field means that no single field is named, as when the whole record changes,
    // so the names are looked up again; otherwise only a change in one of the three location codes
    // calls for it.
    Ds_padrao.onDataChange = [this](vx::Field *f) {
        Ds_padraoDataChange(f);
        if (!f || f->fieldName() == QLatin1String("ID_Pais") || f->fieldName() == QLatin1String("Codigo_Estado")
            || f->fieldName() == QLatin1String("ID_Municipio"))
            Mostrar_Nomes();
    };
    Tabela_Padrao().setColumnLabels({{"ID_Terceiro_Empresa_Atual", "Terceiro da Empresa"},
                                     {"Ordem_de_Selecao", "Ordem de Seleção"},
                                     {"Registro_Junta_Comercial", "Registro na Junta Comercial (NIRE)"}});
    // Comes last so that the handlers and labels set above are already in place when the first
    // record arrives.
    Abrir_Cadastro("Geral", "dspPG_Empresa", "Select * From PG_Empresa Order By ID_Empresa");
}

// Covers the controls that are not left to the inherited class: two choice boxes and the button
// that writes the location codes.
void TfrmPG_Empresa::Habilitar_Controles(bool Ativar)
{
    dblkpID_Empresa_Grupo->setEnabled(Ativar);
    btnProcura_Municipio->setEnabled(Ativar);
    dbcbEmpresa_Disponivel->setEnabled(Ativar);
}

void TfrmPG_Empresa::Mostrar_Nomes()
{
    const bool registro = cdsPG_Empresa.active() && !cdsPG_Empresa.isEmpty();
    // Without a current record each code counts as 0, and the lookup is still made, so the labels
    // take whatever names it returns for zeros instead of keeping those of the previous company.
    auto codigo = [&](const char *campo) { return registro ? cdsPG_Empresa.fieldByName(QString::fromLatin1(campo))->asInteger() : qint64(0); };
    const Nomes_Localizacao nomes = Buscar_Nomes_Localizacao(codigo("ID_Pais"), codigo("Codigo_Estado"), codigo("ID_Municipio"));
    lblNome_Pais->setText(nomes.Pais);
    lblNome_Estado->setText(nomes.Estado);
    lblNome_Municipio->setText(nomes.Municipio);
}

void TfrmPG_Empresa::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Controles(true);
    // A new company starts at its code, which the user types; Alterar goes to the company name
    // instead.
    dbedtID_Empresa->setFocus();
}

void TfrmPG_Empresa::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Controles(true);
    dbedtRazao_Social_Empresa->setFocus();
}

void TfrmPG_Empresa::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // A confirm that failed leaves the controls open, so the user can correct the record and try
    // again.
    if (Atualizacao_OK)
        Habilitar_Controles(false);
}

void TfrmPG_Empresa::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Controles(false);
}

void TfrmPG_Empresa::dbedtCNPJ_EmpresaExit()
{
    // Leaving the field matters only during editing. The visibility test keeps the message from
    // appearing when focus is lost because the window is being hidden.
    if (!Editando() || !isVisible())
        return;
    // Drops the punctuation and blanks of the mask, so "12.345.678/0001-95" becomes
    // "12345678000195". Letters are kept and left for the validation to judge.
    QString digitos;
    for (QChar c : dbedtCNPJ_Empresa->text())
        if (c.isLetterOrNumber())
            digitos += c;
    // A blank CNPJ raises no message here, so the user can leave the field and come back to it;
    // the field itself is declared as required.
    if (digitos.isEmpty() || Validar_CPF_CNPJ(digitos))
        return;
    vx::information(QStringLiteral("CNPJ Inválido!"));
    // Focus returns to the field so that the wrong number can be corrected at once.
    dbedtCNPJ_Empresa->setFocus();
}

// The search window lives until the end of this method, so its results can still be read after it
// closes. The three codes come from the same search, and the data-change handler reacts to each of
// these fields, which brings the name labels up to date.
void TfrmPG_Empresa::btnProcura_MunicipioClick()
{
    TfrmProcura_Municipio procura(this);
    vx::showModal(procura);
    cdsPG_Empresa.fieldByName(QStringLiteral("ID_Pais"))->setAsInteger(procura.ID_Pais);
    cdsPG_Empresa.fieldByName(QStringLiteral("Codigo_Estado"))->setAsInteger(procura.Codigo_Estado);
    cdsPG_Empresa.fieldByName(QStringLiteral("ID_Municipio"))->setAsInteger(procura.ID_Municipio);
}

void registerWindows_UfrmPG_Empresa()
{
    vx::registerWindow<TfrmPG_Empresa>(QStringLiteral("TfrmPG_Empresa"));
}
