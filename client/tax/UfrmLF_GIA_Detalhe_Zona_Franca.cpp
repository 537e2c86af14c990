/*
 * Edits the invoices of one CFOP and state within a GIA period. The constructor opens the
 * municipality list and the invoices on keys of zero, and FormShow opens both again once the
 * opener's period, CFOP, country and state are known. Those same members fill each inserted row,
 * whose key fields are disabled on the form. The names of country and state are not columns of the
 * row, so Registro_Mudou looks them up and writes them to two read-only boxes.
 */
#include "client/tax/UfrmLF_GIA_Detalhe_Zona_Franca.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/PublicFields.h"

#include <QLineEdit>

namespace {
// %1 is the country and %2 the state. The constructor puts 0 in both, and FormShow uses the text
// again with the real codes.
const char *const kMunicipios_Zona_Franca = "Select ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio From PG_Municipio"
                                " Where ID_Pais = %1 and Codigo_Estado = %2 Order By Nome_Municipio";
}

TfrmLF_GIA_Detalhe_Zona_Franca::TfrmLF_GIA_Detalhe_Zona_Franca(QWidget *owner) : TfrmLF_GIA_Detalhe_Padrao(owner)
{
    setObjectName(QStringLiteral("frmLF_GIA_Detalhe_Zona_Franca"));
    setWindowTitle(QStringLiteral("GIA Eletrônica - Detalhes Zona Franca de Manaus"));
    Abrir_Tabela(cdsPG_Municipio, QStringLiteral("Geral"), QStringLiteral("dspPG_Municipio"), QString::fromLatin1(kMunicipios_Zona_Franca).arg(0).arg(0));

    using FT = vx::FieldType;
    auto form = Formulario(cdsLF_GIA_Detalhe_Zona_Franca);
    Declarar_Periodo(form);
    {
        auto chave = form.row();
        chave.edit({"CFOP", "CFOP", FT::String, 0, vx::Required})->setEnabled(false);
        chave.edit({"ID_Pais", "País", FT::Integer, 0, vx::Required})->setEnabled(false);
        // This box and edtNome_Estado are not bound to the dataset. Registro_Mudou writes to them
        // through these pointers, so both must be set before it first runs.
        edtNome_Pais = chave.layout().readOnlyText(QStringLiteral("edtNome_Pais"), QStringLiteral("Nome do País"), 20);
        chave.edit({"Codigo_Estado", "Estado", FT::Integer, 0, vx::Required})->setEnabled(false);
        edtNome_Estado = chave.layout().readOnlyText(QStringLiteral("edtNome_Estado"), QStringLiteral("Nome do Estado"), 20);
        chave.stretch();
    }
    {
        auto nota = form.row();
        nota.edit({"CNPJ_Destinatario", "CNPJ Destinatário", FT::String, 0, vx::Required});
        nota.edit({"Numero_Nota_Fiscal", "Nota Fiscal", FT::Integer, 0, vx::Required});
        nota.date({"Data_Emissao_Nota_Fiscal", "Data Emissão", FT::Date, 0, vx::Required});
        nota.stretch();
    }
    form.calc({"Valor_Nota_Fiscal", "Valor Nota Fiscal", FT::BCD})->setDisplayFormat(QStringLiteral("#,##0.00"));
    // The municipality is optional, which is why the selects that join PG_Municipio to these rows
    // use a Left Join.
    form.lookup({"ID_Municipio", "Município", FT::Integer}, cdsPG_Municipio, QStringLiteral("ID_Municipio"), QStringLiteral("Nome_Municipio"));

    // The user cannot type CFOP, country or state here, and all three are required, so a new row
    // gets them from the window's members.
    cdsLF_GIA_Detalhe_Zona_Franca.afterInsert = [this](vx::ClientDataSet &d) {
        Preencher_Periodo(d);
        d.fieldByName(QStringLiteral("CFOP"))->setAsString(CFOP);
        d.fieldByName(QStringLiteral("ID_Pais"))->setAsInteger(ID_Pais);
        d.fieldByName(QStringLiteral("Codigo_Estado"))->setAsInteger(Codigo_Estado);
    };
    // Nothing until the opener has named the period, CFOP and state (FormShow).
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_GIA_Detalhe_Zona_Franca"),
                   QStringLiteral("Select * From LF_GIA_Detalhe_Zona_Franca Where ") + Condicao_Periodo(0, 0, 0) + QStringLiteral(" and CFOP = ''"));
}

void TfrmLF_GIA_Detalhe_Zona_Franca::FormShow()
{
    TfrmLF_GIA_Detalhe_Padrao::FormShow();
    Tomar_Periodo();
    vx::takeProperty(this, "CFOP", CFOP);
    vx::takeProperty(this, "ID_Pais", ID_Pais);
    vx::takeProperty(this, "Codigo_Estado", Codigo_Estado);
    vx::takeProperty(this, "CNPJ_Destinatario_Selecionado", CNPJ_Destinatario_Selecionado);
    vx::takeProperty(this, "Numero_Nota_Fiscal_Selecionada", Numero_Nota_Fiscal_Selecionada);
    vx::takeProperty(this, "Data_Emissao_Nota_Fiscal_Selecionada", Data_Emissao_Nota_Fiscal_Selecionada);
    // The list is opened again before the invoices, so that the lookup already holds the state's
    // municipalities when the rows arrive.
    Reabrir_Tabela(cdsPG_Municipio, QString::fromLatin1(kMunicipios_Zona_Franca).arg(vx::sqlNumber(ID_Pais), vx::sqlNumber(Codigo_Estado)));
    Abrir_Selecao(QStringLiteral("Select * From LF_GIA_Detalhe_Zona_Franca Where ") + Periodo() + QStringLiteral(" and CFOP = ")
                  + vx::sqlText(CFOP) + QStringLiteral(" and ID_Pais = ") + vx::sqlNumber(ID_Pais) + QStringLiteral(" and Codigo_Estado = ")
                  + vx::sqlNumber(Codigo_Estado) + QStringLiteral(" Order By CNPJ_Destinatario, Numero_Nota_Fiscal, Data_Emissao_Nota_Fiscal"));
    // The recipient alone decides whether there is a selection, since an opener with an empty grid
    // leaves it blank. The date is passed as text without its time: 5 March 2024 becomes
    // 2024-03-05, whatever time the value carried.
    if (!CNPJ_Destinatario_Selecionado.trimmed().isEmpty())
        Localizar(QStringLiteral("CNPJ_Destinatario;Numero_Nota_Fiscal;Data_Emissao_Nota_Fiscal"),
                  {vx::Value(CNPJ_Destinatario_Selecionado), vx::Value(qint64(Numero_Nota_Fiscal_Selecionada)),
                   vx::Value(Data_Emissao_Nota_Fiscal_Selecionada.date().toString(QStringLiteral("yyyy-MM-dd")))});
}

// The names of the row's country and state (the state's of any country with its code).
void TfrmLF_GIA_Detalhe_Zona_Franca::Registro_Mudou()
{
    // The codes are read from the current row rather than from the window's members, so the names
    // agree with the codes shown beside them.
    const int pais = Inteiro("ID_Pais"), estado = Inteiro("Codigo_Estado");
    edtNome_Pais->setText(
        Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Pais From PG_Pais Where ID_Pais = ") + vx::sqlNumber(pais)).trimmed());
    edtNome_Estado->setText(Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Estado From PG_Estado Where Codigo_Estado = ")
                                                        + vx::sqlNumber(estado) + QStringLiteral(" Order By ID_Pais"))
                                .trimmed());
}
