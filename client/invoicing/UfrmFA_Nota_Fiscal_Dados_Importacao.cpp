/*
 * Edits the import data (DI, customs clearance, import tax, transport and acquirer) of one invoice
 * item. The opener passes the item's keys and the invoice status as properties; FormShow turns the
 * keys into the query, and the status decides whether insert, edit and delete are allowed. While
 * browsing, the country and state lists are cut down to the row's own entries, and an insert or
 * edit widens them. Two rules run on field changes and again when editing starts: the transport
 * route governs the AFRMM value, and the form of import governs the acquirer. Confirming checks
 * the fields one by one before the base form saves.
 */
#include "client/invoicing/UfrmFA_Nota_Fiscal_Dados_Importacao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

using FT = vx::FieldType;

const QString kImportacaoStatus = QStringLiteral("Status da Nota Fiscal não permite modificações");
// Must equal the value paired with "Marítima" in the transport combo, since the AFRMM rule
// compares the stored number with it.
constexpr int kViaMaritima = 1;
// The acquirer's country for which the CNPJ is validated; other countries need only a non-empty
// value.
constexpr int kPaisBrasil = 55;

const QString kSelectPaises = QStringLiteral("Select *  From PG_Pais");
// Takes the country id. An id of 0 is used throughout to get a list with no states to offer.
const QString kSelectEstados = QStringLiteral("Select *  From PG_Estado  Where ID_Pais = %1");

} // namespace

TfrmFA_Nota_Fiscal_Dados_Importacao::TfrmFA_Nota_Fiscal_Dados_Importacao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Nota_Fiscal_Dados_Importacao"));
    setWindowTitle(QStringLiteral("Cadastro de Dados de Importação"));
    Atalhos_Somente_Habilitados = true;

    // The lists show only the row's names until a row is inserted or edited.
    for (vx::ClientDataSet *paises : {&cdsPG_Pais, &cdsPG_Pais_Adquirente})
        Abrir_Tabela(*paises, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), kSelectPaises + QStringLiteral(" Where ID_Pais = 0"));
    for (vx::ClientDataSet *estados : {&cdsPG_Estado, &cdsPG_Estado_Adquirente})
        Abrir_Tabela(*estados, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"), kSelectEstados.arg(QStringLiteral("0")));
    // Sorts the lists by name, the text the user looks for in the combos.
    for (vx::ClientDataSet *lista : {&cdsPG_Pais, &cdsPG_Pais_Adquirente})
        lista->setIndexFieldNames(QStringLiteral("Nome_Pais"));
    for (vx::ClientDataSet *lista : {&cdsPG_Estado, &cdsPG_Estado_Adquirente})
        lista->setIndexFieldNames(QStringLiteral("Nome_Estado"));

    auto form = Formulario(cdsFA_Nota_Fiscal_Dados_Importacao);
    // The item's keys are declared without controls. The new-record handler fills them, so an
    // inserted row belongs to the item the window was opened for.
    vx::declareFields(cdsFA_Nota_Fiscal_Dados_Importacao, {{"ID_Serie", "Série", FT::Integer, 0, vx::Hidden},
                                                          {"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer, 0, vx::Hidden},
                                                          {"ID_Nota_Fiscal_Item", "Item", FT::Integer, 0, vx::Hidden}});
    // Builds a money field with two decimals and thousands separators and returns its control.
    // Callers keep the control only where it must be enabled or focused later.
    const auto decimal = [&](vx::FieldForm &linha, const char *nome, const char *rotulo) {
        vx::Field *f = linha.field({nome, rotulo, FT::BCD});
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("#,##0.00"));
        return linha.calc(f);
    };
    auto di = form.row();
    dbedtDI_Numero = di.edit({"DI_Numero", "Número DI", FT::String, 20, vx::Required});
    // The registration and clearance are days: a date, though their columns hold date-times.
    dbdeDI_Data_de_Registro = di.date({"DI_Data_de_Registro", "Data Registro", FT::Date, 0, vx::Required});
    dbedtCodigo_do_Exportador = di.edit({"Codigo_do_Exportador", "Código Exportador", FT::String, 50});
    auto desembaraco = form.group(QStringLiteral("gbDesembaraco"), QStringLiteral("Desembaraço"));
    auto local = desembaraco.row();
    dbedtDesembaraco_Local = local.edit({"Desembaraco_Local", "Local Desembaraço", FT::String, 50});
    dbdeDesembaraco_Data = local.date({"Desembaraco_Data", "Data Desembaraço", FT::Date});
    auto uf = desembaraco.row();
    dblkpDesembaraco_ID_Pais = uf.lookup({"Desembaraco_ID_Pais", "País Desembaraço", FT::Integer}, cdsPG_Pais, QStringLiteral("ID_Pais"),
                                         QStringLiteral("Nome_Pais;ID_Pais"));
    dblkpDesembaraco_Codigo_Estado = uf.lookup({"Desembaraco_Codigo_Estado", "UF Desembaraço", FT::Integer}, cdsPG_Estado,
                                               QStringLiteral("Codigo_Estado"), QStringLiteral("Nome_Estado;Sigla_Estado"));
    auto impostos = form.group(QStringLiteral("gbImposto_Importacao"), QStringLiteral("Imposto de Importação")).row();
    decimal(impostos, "II_Base_Calculo", "Base de Cálculo");
    decimal(impostos, "II_Despesas_Aduaneiras", "Despesas Aduaneiras");
    decimal(impostos, "II_Valor", "Valor do II");
    decimal(impostos, "II_IOF", "IOF");
    auto transporte = form.row();
    dbcbDI_Via_Transporte_Internacional =
        transporte.control({"DI_Via_Transporte_Internacional", "Via de Transporte Internacional", FT::Integer}, QStringLiteral("dbcb"), new vx::DBComboBox);
    // Texts and stored values pair up by position: the fourth text, "Aérea", stores 4. Adding or
    // moving an entry in one list needs the same change in the other.
    dbcbDI_Via_Transporte_Internacional->setItems({QStringLiteral("Marítima"), QStringLiteral("Fluvial"), QStringLiteral("Lacustre"),
                                                   QStringLiteral("Aérea"), QStringLiteral("Postal"), QStringLiteral("Ferroviária"),
                                                   QStringLiteral("Rodoviária"), QStringLiteral("Conduto/Rede Transmissão"),
                                                   QStringLiteral("Meios Próprios"), QStringLiteral("Entrada/Saída Ficta")},
                                                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                                   QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                                   QStringLiteral("9"), QStringLiteral("10")});
    dbcalcDI_Valor_da_AFRMM = decimal(transporte, "DI_Valor_da_AFRMM", "Valor da AFRMM");
    auto adquirente = form.group(QStringLiteral("gbIntermediacao"), QStringLiteral("Intermediação"));
    auto forma = adquirente.row();
    dbcbDI_Forma_de_Importacao = forma.control({"DI_Forma_de_Importacao", "Intermediacao", FT::String, 1}, QStringLiteral("dbcb"), new vx::DBComboBox);
    // The field is a one-character string, so the stored values are compared as text: "2" and "3"
    // involve an acquirer, "1" does not.
    dbcbDI_Forma_de_Importacao->setItems({QStringLiteral("Importação por Conta Própria"), QStringLiteral("Importação por Conta e Ordem"),
                                          QStringLiteral("Importação por Encomenda")},
                                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    vx::Field *cnpj = forma.field({"DI_CNPJ_Adquirente", "CNPJ Adquirente", FT::String, 14});
    // The mask shows 18 characters, punctuation included, while the field takes 14, which is just
    // the digits.
    cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    dbedtDI_CNPJ_Adquirente = forma.edit(cnpj);
    auto ufAdquirente = adquirente.row();
    dblkpDI_ID_Pais_Adquirente = ufAdquirente.lookup({"DI_ID_Pais_Adquirente", "País Adquirente", FT::Integer}, cdsPG_Pais_Adquirente,
                                                     QStringLiteral("ID_Pais"), QStringLiteral("Nome_Pais;ID_Pais"));
    dblkpDI_Codigo_Estado_Adquirente = ufAdquirente.lookup({"DI_Codigo_Estado_Adquirente", "UF Adquirente", FT::Integer}, cdsPG_Estado_Adquirente,
                                                           QStringLiteral("Codigo_Estado"), QStringLiteral("Nome_Estado;Sigla_Estado"));
    auto outros = form.row();
    dbcalcDI_Valor_do_Desconto_do_Item = decimal(outros, "DI_Valor_do_Desconto_do_Item", "Valor do Desconto do Item");
    dbedtNumero_de_Drawback = outros.edit({"Numero_de_Drawback", "Numero de Drawback", FT::String, 11});
    form.stretch();

    // The import-tax figures are never disabled; the AFRMM and the acquirer follow their rules.
    Controles_Entrada_ = {dbedtDI_Numero, dbdeDI_Data_de_Registro, dbedtDesembaraco_Local, dblkpDesembaraco_ID_Pais,
                          dblkpDesembaraco_Codigo_Estado, dbdeDesembaraco_Data, dbedtCodigo_do_Exportador,
                          dbcalcDI_Valor_do_Desconto_do_Item, dbedtNumero_de_Drawback, dbcbDI_Via_Transporte_Internacional,
                          dbcbDI_Forma_de_Importacao};
    // Can run only after the controls exist and Controles_Entrada_ is filled, as it walks that
    // list and also switches off the AFRMM and acquirer controls.
    Habilitar_Controles(false);

    vx::ClientDataSet &ds = cdsFA_Nota_Fiscal_Dados_Importacao;
    ds.afterScroll = [this](vx::ClientDataSet &d) {
        // An inserted row has no country or state yet, and narrowing the lists to it would leave
        // nothing to choose from.
        if (d.state() != vx::DataSetState::Insert && !d.isEmpty())
            Mostrar_Registro();
    };
    ds.onNewRecord = [this](vx::ClientDataSet &d) {
        // The values come from the members FormShow filled from the opener's properties.
        d.fieldByName(QStringLiteral("ID_Serie"))->setAsInteger(ID_Serie);
        d.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->setAsInteger(ID_Nota_Fiscal);
        d.fieldByName(QStringLiteral("ID_Nota_Fiscal_Item"))->setAsInteger(ID_Nota_Fiscal_Item);
    };
    // A country chosen lists its states.
    ds.fieldByName(QStringLiteral("Desembaraco_ID_Pais"))->onChange = [this](vx::Field &f) {
        // Reacts only during an insert or edit; while browsing, Mostrar_Registro sets the lists. A
        // cleared country counts as 0 and empties the state list.
        if (cdsFA_Nota_Fiscal_Dados_Importacao.isEditing())
            Reabrir_Tabela(cdsPG_Estado, kSelectEstados.arg(vx::sqlNumber(f.isNull() ? 0 : f.asInteger())));
    };
    ds.fieldByName(QStringLiteral("DI_ID_Pais_Adquirente"))->onChange = [this](vx::Field &f) {
        // The acquirer's country list is closed when there is no acquirer. The extra test keeps a
        // clearing of the field from reopening the states at that point.
        if (cdsFA_Nota_Fiscal_Dados_Importacao.isEditing() && cdsPG_Pais_Adquirente.active())
            Reabrir_Tabela(cdsPG_Estado_Adquirente, kSelectEstados.arg(vx::sqlNumber(f.isNull() ? 0 : f.asInteger())));
    };
    ds.fieldByName(QStringLiteral("DI_Forma_de_Importacao"))->onChange = [this](vx::Field &) { Intermediacao_Change(); };
    ds.fieldByName(QStringLiteral("DI_Via_Transporte_Internacional"))->onChange = [this](vx::Field &) { Via_Transporte_Change(); };

    // Opens with a condition meant to bring no rows, because the item's keys are not known until
    // FormShow.
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Dados_Importacao"),
                   QStringLiteral("Select *  From FA_Nota_Fiscal_Dados_Importacao  Where ID_Nota_Fiscal = 0"));
    Navegar(true);
}

// The base show step is not run.
void TfrmFA_Nota_Fiscal_Dados_Importacao::FormShow()
{
    // Pairs each property name with the member it fills. A property the opener did not set comes
    // back invalid and leaves its member unchanged.
    const std::pair<const char *, int *> campos[] = {{"ID_Serie", &ID_Serie},
                                                     {"ID_Nota_Fiscal", &ID_Nota_Fiscal},
                                                     {"ID_Nota_Fiscal_Item", &ID_Nota_Fiscal_Item},
                                                     {"ID_Status_Nota_Fiscal", &ID_Status_Nota_Fiscal}};
    for (const auto &[nome, campo] : campos)
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            *campo = v.toInt();
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From FA_Nota_Fiscal_Dados_Importacao  Where ID_Serie = %1   and ID_Nota_Fiscal = %2"
                                         "   and ID_Nota_Fiscal_Item = %3")
                              .arg(vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal), vx::sqlNumber(ID_Nota_Fiscal_Item));
    // Default and current query are the same here: the window stays on its one item, whichever of
    // them the base form reopens.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Dados_Importacao, Sentenca_SQL_Atual);
}

// Browsing: each list holds only the row's own country and state, so the combos show their names.
void TfrmFA_Nota_Fiscal_Dados_Importacao::Mostrar_Registro()
{
    // The state is looked up by country and code together. A null country or state becomes 0
    // through Inteiro, so the combo simply shows nothing.
    const auto mostrar = [this](vx::ClientDataSet &paises, vx::ClientDataSet &estados, const char *pais, const char *estado) {
        Reabrir_Tabela(paises, kSelectPaises + QStringLiteral(" Where ID_Pais = ") + vx::sqlNumber(Inteiro(pais)));
        Reabrir_Tabela(estados, kSelectEstados.arg(vx::sqlNumber(Inteiro(pais))) + QStringLiteral("   and Codigo_Estado = ") +
                                    vx::sqlNumber(Inteiro(estado)));
    };
    mostrar(cdsPG_Pais, cdsPG_Estado, "Desembaraco_ID_Pais", "Desembaraco_Codigo_Estado");
    mostrar(cdsPG_Pais_Adquirente, cdsPG_Estado_Adquirente, "DI_ID_Pais_Adquirente", "DI_Codigo_Estado_Adquirente");
}

void TfrmFA_Nota_Fiscal_Dados_Importacao::btnIncluirClick()
{
    if (!Status_Permite_Alteracao()) {
        vx::information(kImportacaoStatus);
        return;
    }
    // The base insert has to come first, since the two rule routines at the end look at whether
    // the row is being edited.
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Controles(true);
    Reabrir_Tabela(cdsPG_Pais, kSelectPaises);
    // No states are offered until a country is chosen; the field's change handler then loads them.
    Reabrir_Tabela(cdsPG_Estado, kSelectEstados.arg(QStringLiteral("0")));
    Intermediacao_Change();
    Via_Transporte_Change();
    dbedtDI_Numero->setFocus();
}

void TfrmFA_Nota_Fiscal_Dados_Importacao::btnAlterarClick()
{
    if (!Status_Permite_Alteracao()) {
        vx::information(kImportacaoStatus);
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // If the base form did not start the edit, the controls stay disabled and the lists stay
    // narrowed.
    if (!cdsFA_Nota_Fiscal_Dados_Importacao.isEditing())
        return;
    Habilitar_Controles(true);
    // The clearance lists offer every country and the states of the row's country.
    Reabrir_Tabela(cdsPG_Pais, kSelectPaises);
    Reabrir_Tabela(cdsPG_Estado, kSelectEstados.arg(vx::sqlNumber(Inteiro("Desembaraco_ID_Pais"))));
    // Field changes have not fired for values already in the row, so both rules are applied by
    // hand. A row by sea gets its AFRMM enabled, and one with form "2" or "3" gets its acquirer
    // controls and lists.
    Intermediacao_Change();
    Via_Transporte_Change();
}

void TfrmFA_Nota_Fiscal_Dados_Importacao::btnExcluirClick()
{
    if (!Status_Permite_Alteracao()) {
        vx::information(kImportacaoStatus);
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmFA_Nota_Fiscal_Dados_Importacao::Intermediacao_Change()
{
    // An empty form of import counts as having no acquirer, the same as "1".
    const QString forma = Texto("DI_Forma_de_Importacao");
    const bool porTerceiro = forma == QLatin1String("2") || forma == QLatin1String("3");
    const bool editando = cdsFA_Nota_Fiscal_Dados_Importacao.isEditing();
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpDI_ID_Pais_Adquirente, dblkpDI_Codigo_Estado_Adquirente, dbedtDI_CNPJ_Adquirente})
        w->setEnabled(porTerceiro && editando);
    if (porTerceiro) {
        // While browsing, the lists are left alone, because Mostrar_Registro has them on the row's
        // own country and state.
        if (editando) {
            Reabrir_Tabela(cdsPG_Pais_Adquirente, kSelectPaises);
            Reabrir_Tabela(cdsPG_Estado_Adquirente, kSelectEstados.arg(vx::sqlNumber(Inteiro("DI_ID_Pais_Adquirente"))));
        }
        return;
    }
    // Changing "2" to "1" during an edit wipes the acquirer's CNPJ, country and state, so no
    // acquirer is saved with an import on the company's own account. The fields are cleared before
    // the lists close.
    if (editando)
        for (const char *campo : {"DI_CNPJ_Adquirente", "DI_ID_Pais_Adquirente", "DI_Codigo_Estado_Adquirente"})
            cdsFA_Nota_Fiscal_Dados_Importacao.fieldByName(QString::fromLatin1(campo))->clear();
    cdsPG_Pais_Adquirente.close();
    cdsPG_Estado_Adquirente.close();
}

void TfrmFA_Nota_Fiscal_Dados_Importacao::Via_Transporte_Change()
{
    const bool maritima = Inteiro("DI_Via_Transporte_Internacional") == kViaMaritima;
    const bool editando = cdsFA_Nota_Fiscal_Dados_Importacao.isEditing();
    // Moving from sea (1) to air (4) discards the AFRMM value already typed; going back to sea
    // means entering it again. Outside an edit the value is kept and the control is just disabled.
    if (!maritima && editando)
        cdsFA_Nota_Fiscal_Dados_Importacao.fieldByName(QStringLiteral("DI_Valor_da_AFRMM"))->clear();
    dbcalcDI_Valor_da_AFRMM->setEnabled(maritima && editando);
}

void TfrmFA_Nota_Fiscal_Dados_Importacao::btnconfirmarClick()
{
    if (!Gravar_Controle_Atual())
        return;
    // Moves the focus off the current control, so that whatever runs on leaving it is done before
    // the question and the checks.
    focusNextChild();
    if (!vx::confirm(QStringLiteral("Confirma os Dados ?")))
        return;
    vx::ClientDataSet &ds = cdsFA_Nota_Fiscal_Dados_Importacao;
    // The checks stop at the first failure, with the focus on the field to correct. Recusar
    // returns a bool, and the cast to void drops it so that refusing and leaving fit in one
    // statement.
    if (Texto("DI_Numero").isEmpty())
        return void(Recusar(QStringLiteral("Obrigatório informar o número da DI"), dbedtDI_Numero));
    if (ds.fieldByName(QStringLiteral("DI_Data_de_Registro"))->isNull())
        return void(Recusar(QStringLiteral("Obrigatório informar a Data da DI"), dbdeDI_Data_de_Registro));
    if (Texto("Desembaraco_Local").isEmpty())
        return void(Recusar(QStringLiteral("Obrigatório informar o local do Desembaraço"), dbedtDesembaraco_Local));
    if (Inteiro("Desembaraco_ID_Pais") <= 0)
        return void(Recusar(QStringLiteral("Obrigatório informar o Pais de Desembaraço"), dblkpDesembaraco_ID_Pais));
    // Only a missing state is refused here, whereas the acquirer's state further down must also be
    // above 0.
    if (ds.fieldByName(QStringLiteral("Desembaraco_Codigo_Estado"))->isNull())
        return void(Recusar(QStringLiteral("Obrigatório informar o Estado de Desembaraço"), dblkpDesembaraco_Codigo_Estado));
    if (Texto("Codigo_do_Exportador").isEmpty())
        return void(Recusar(QStringLiteral("Obrigatório informar o código do Exportador"), dbedtCodigo_do_Exportador));
    if (Inteiro("DI_Via_Transporte_Internacional") <= 0)
        return void(Recusar(QStringLiteral("Obrigatório Informar a Via de Transporte Internacional"), dbcbDI_Via_Transporte_Internacional));
    // Asked only for sea transport, as the other routes clear the field. A typed 0 passes, because
    // the test is for null.
    if (Inteiro("DI_Via_Transporte_Internacional") == kViaMaritima && ds.fieldByName(QStringLiteral("DI_Valor_da_AFRMM"))->isNull())
        return void(Recusar(QStringLiteral("Obrigatório Informar o Valor da AFRMM"), dbcalcDI_Valor_da_AFRMM));
    const QString forma = Texto("DI_Forma_de_Importacao");
    if (forma.isEmpty())
        return void(Recusar(QStringLiteral("Obrigatório Informar a Forma de Importação quanto a Intermediação"), dbcbDI_Forma_de_Importacao));
    // The acquirer is required just for the forms in which one takes part. For "1",
    // Intermediacao_Change has emptied these fields.
    if (forma == QLatin1String("2") || forma == QLatin1String("3")) {
        if (Inteiro("DI_ID_Pais_Adquirente") <= 0)
            return void(Recusar(QStringLiteral("Obrigatório Informar o País/Estado"), dblkpDI_ID_Pais_Adquirente));
        if (Inteiro("DI_Codigo_Estado_Adquirente") <= 0)
            return void(Recusar(QStringLiteral("Obrigatório Informar o País/Estado"), dblkpDI_Codigo_Estado_Adquirente));
        const QString cnpj = Texto("DI_CNPJ_Adquirente");
        if (cnpj.isEmpty())
            return void(Recusar(QStringLiteral("Obrigatório Informar o CNPJ do Adquirente"), dbedtDI_CNPJ_Adquirente));
        // With country 55 the number must pass Validar_CPF_CNPJ; a foreign acquirer's
        // identification is taken as typed.
        if (Inteiro("DI_ID_Pais_Adquirente") == kPaisBrasil && !Validar_CPF_CNPJ(cnpj)) {
            Recusar(cnpj + QStringLiteral(" Inválido!"), dbedtDI_CNPJ_Adquirente);
            // Recusar has put the focus there, so with the text selected the next key typed
            // replaces the wrong number.
            dbedtDI_CNPJ_Adquirente->selectAll();
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the controls stay enabled, so the user can correct the data and confirm
    // again.
    if (Atualizacao_OK)
        Habilitar_Controles(false);
}

void TfrmFA_Nota_Fiscal_Dados_Importacao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Also switches off the AFRMM and acquirer controls that the rules may have enabled during the
    // edit.
    Habilitar_Controles(false);
}

// ---- Private routines ----

bool TfrmFA_Nota_Fiscal_Dados_Importacao::Status_Permite_Alteracao() const
{
    // Insert, edit and delete ask here first. The status is the one the opener passed when the
    // window was shown, and it is not read again from the invoice.
    return ID_Status_Nota_Fiscal == 1 || ID_Status_Nota_Fiscal == 7;
}

// The entry controls follow insert and edit; the AFRMM and the acquirer are off until their rules
// turn them on.
void TfrmFA_Nota_Fiscal_Dados_Importacao::Habilitar_Controles(bool Habilitar)
{
    for (QWidget *w : Controles_Entrada_)
        w->setEnabled(Habilitar);
    // Enabling stops here, since the remaining four controls depend on the row's values. Callers
    // follow it with Intermediacao_Change and Via_Transporte_Change.
    if (Habilitar)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{dbcalcDI_Valor_da_AFRMM, dblkpDI_ID_Pais_Adquirente, dblkpDI_Codigo_Estado_Adquirente,
                                                      dbedtDI_CNPJ_Adquirente})
        w->setEnabled(false);
}

QString TfrmFA_Nota_Fiscal_Dados_Importacao::Texto(const char *nome) const
{
    // Trimmed, so a field holding nothing but blanks fails the required checks.
    return cdsFA_Nota_Fiscal_Dados_Importacao.fieldByName(QString::fromLatin1(nome))->asString().trimmed();
}

qint64 TfrmFA_Nota_Fiscal_Dados_Importacao::Inteiro(const char *nome) const
{
    const vx::Field *f = cdsFA_Nota_Fiscal_Dados_Importacao.fieldByName(QString::fromLatin1(nome));
    // Gives 0 for a null field or when there is no row, so callers can test for "<= 0". The
    // editing test lets the values of a first row still being inserted be read even if the table
    // counts as empty.
    return (cdsFA_Nota_Fiscal_Dados_Importacao.isEmpty() && !cdsFA_Nota_Fiscal_Dados_Importacao.isEditing()) || f->isNull() ? 0 : f->asInteger();
}

bool TfrmFA_Nota_Fiscal_Dados_Importacao::Recusar(const QString &Mensagem, QWidget *Controle)
{
    vx::information(Mensagem);
    // The focus moves after the message is dismissed, and so lands on the control at fault.
    Controle->setFocus();
    return false;
}

void registerWindows_UfrmFA_Nota_Fiscal_Dados_Importacao()
{
    // Makes the window available to the registry under its class name, the name an opener has to
    // use.
    vx::registerWindow<TfrmFA_Nota_Fiscal_Dados_Importacao>(QStringLiteral("TfrmFA_Nota_Fiscal_Dados_Importacao"));
}
