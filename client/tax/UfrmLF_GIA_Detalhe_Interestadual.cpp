/*
 * Edits the amounts of one CFOP of a GIA period per state, with a grid of the invoices that belong
 * to the chosen state. The constructor loads the country and state lists, declares the fields and
 * hooks and opens the dataset on a period of zeros; FormShow then takes period, CFOP and selection
 * and opens the real rows. CFOP is shared by the select and the insert hook, so both work on the
 * CFOP the window was opened for. The grid opens TfrmLF_GIA_Detalhe_Zona_Franca with the current
 * row's key and the chosen invoice.
 */
#include "client/tax/UfrmLF_GIA_Detalhe_Interestadual.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/tax/UfrmLF_GIA_Detalhe_Zona_Franca.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"

namespace {
// The interstate rows are of Brazil's states.
constexpr int kPais_Interestadual_GIA = 55;
} // namespace

TfrmLF_GIA_Detalhe_Interestadual::TfrmLF_GIA_Detalhe_Interestadual(QWidget *owner) : TfrmLF_GIA_Detalhe_Padrao(owner)
{
    setObjectName(QStringLiteral("frmLF_GIA_Detalhe_Interestadual"));
    setWindowTitle(QStringLiteral("GIA Eletrônica - Detalhes Interestaduais"));
    // The country field is disabled and new rows get this same country, so a list with this one
    // row is enough to show its name.
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"),
                 QStringLiteral("Select ID_Pais, Nome_Pais From PG_Pais Where ID_Pais = ") + vx::sqlNumber(kPais_Interestadual_GIA));
    // The lookup below finds a state by Codigo_Estado alone, while the joins match it together
    // with ID_Pais. Limiting the list to one country keeps equal codes of other countries out of
    // it.
    Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"),
                 QStringLiteral("Select ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado From PG_Estado Where ID_Pais = ")
                     + vx::sqlNumber(kPais_Interestadual_GIA) + QStringLiteral(" Order By Nome_Estado"));

    using FT = vx::FieldType;
    auto form = Formulario(cdsLF_GIA_Detalhe_Interestadual);
    Declarar_Periodo(form);
    {
        auto chave = form.row();
        // CFOP and country are required yet cannot be typed here, so the afterInsert hook has to
        // fill them or a new row would lack them.
        chave.edit({"CFOP", "CFOP", FT::String, 0, vx::Required})->setEnabled(false);
        chave.lookup({"ID_Pais", "País", FT::Integer, 0, vx::Required}, cdsPG_Pais, QStringLiteral("ID_Pais"), QStringLiteral("Nome_Pais"))
            ->setEnabled(false);
        chave.lookup({"Codigo_Estado", "Estado", FT::Integer, 0, vx::Required}, cdsPG_Estado, QStringLiteral("Codigo_Estado"),
                     QStringLiteral("Nome_Estado"));
        chave.stretch();
    }
    {
        auto valores = form.group(QStringLiteral("gbValores"), QStringLiteral("Valores"));
        // These nine amounts are the columns the generator writes to record 14, in the same order.
        // Just the first is required; a null in the others goes to the file as zeros.
        valores.calc({"Valor_Contabil_Contribuinte", "Valor Contábil Contribuinte", FT::BCD, 0, vx::Required})->setDisplayFormat(Formato_Valor);
        valores.calc({"Base_Calculo_Contribuinte", "Base Cálculo Contribuinte", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Valor_Contabil_Nao_Contribuinte", "Valor Contábil Não Contribuinte", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Base_Calculo_Nao_Contribuinte", "Base Cálculo Não Contribuinte", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Imposto_Creditado_ou_Debitado", "Imposto Creditado ou Debitado", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Outros_Valores", "Outros Valores", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"ICMS_Cobrado_ST", "ICMS Cobrado ST", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Petroleo_Energia", "Petróleo/Energia", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Outros_Produtos_ST", "Outros Produtos ST", FT::BCD})->setDisplayFormat(Formato_Valor);
    }
    // The shown texts and the stored values are the same pair, 0 and 1. The generator writes the
    // value into the one-character Beneficiada field of record 14.
    form.control({"Beneficiada_Isencao_ICMS", "Beneficiada Isenção ICMS", FT::Integer, 0, vx::Required}, QStringLiteral("dbcb"),
                 new vx::DBComboBox)
        ->setItems({QStringLiteral("0"), QStringLiteral("1")}, {QStringLiteral("0"), QStringLiteral("1")});

    Grade_Zona_Franca = &Adicionar_Grade(
        form, QStringLiteral("LF_GIA_Detalhe_Zona_Franca"), QStringLiteral("Detalhes Zona Franca"),
        {{QStringLiteral("CNPJ_Destinatario"), QStringLiteral("CNPJ Destinatário")},
         {QStringLiteral("Numero_Nota_Fiscal"), QStringLiteral("Nota Fiscal")},
         {QStringLiteral("Data_Emissao_Nota_Fiscal"), QStringLiteral("Emissão")},
         {QStringLiteral("Valor_Nota_Fiscal"), QStringLiteral("Valor"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Nome_Municipio"), QStringLiteral("Município")}},
        [this] {
            // An invoice belongs to the row by period, CFOP, country and state together; without
            // the last two, the invoices of the CFOP's other states would show here too. The Left
            // Join keeps invoices that have no municipality, which the invoice window allows.
            return QStringLiteral("Select Z.*, M.Nome_Municipio From LF_GIA_Detalhe_Zona_Franca Z Left Join PG_Municipio M"
                                  " On M.ID_Pais = Z.ID_Pais and M.Codigo_Estado = Z.Codigo_Estado and M.ID_Municipio = Z.ID_Municipio Where ")
                   + Condicao_Periodo(Inteiro("ID_Empresa"), Inteiro("Ano"), Inteiro("Mes"), QStringLiteral("Z"))
                   + QStringLiteral(" and Z.CFOP = ") + vx::sqlText(Texto("CFOP")) + QStringLiteral(" and Z.ID_Pais = ")
                   + vx::sqlNumber(Inteiro("ID_Pais")) + QStringLiteral(" and Z.Codigo_Estado = ") + vx::sqlNumber(Inteiro("Codigo_Estado"))
                   + QStringLiteral(" Order By Z.CNPJ_Destinatario, Z.Numero_Nota_Fiscal, Z.Data_Emissao_Nota_Fiscal");
        },
        [this] {
            TfrmLF_GIA_Detalhe_Zona_Franca detalhe(this);
            // The key comes from the current row, not from this window's own members, so the
            // invoices opened belong to the state being shown.
            detalhe.ID_Empresa = Inteiro("ID_Empresa");
            detalhe.Ano = Inteiro("Ano");
            detalhe.Mes = Inteiro("Mes");
            detalhe.CFOP = Texto("CFOP");
            detalhe.ID_Pais = Inteiro("ID_Pais");
            detalhe.Codigo_Estado = Inteiro("Codigo_Estado");
            // An invoice is identified by recipient, number and issue date, so the three are
            // passed together. With an empty grid they keep their defaults and the opened window
            // makes no search.
            if (const vx::ClientDataSet &z = Grade_Zona_Franca->Tabela; !z.isEmpty()) {
                detalhe.CNPJ_Destinatario_Selecionado = z.fieldByName(QStringLiteral("CNPJ_Destinatario"))->asString();
                detalhe.Numero_Nota_Fiscal_Selecionada = int(z.fieldByName(QStringLiteral("Numero_Nota_Fiscal"))->asInteger());
                detalhe.Data_Emissao_Nota_Fiscal_Selecionada = z.fieldByName(QStringLiteral("Data_Emissao_Nota_Fiscal"))->asDateTime();
            }
            vx::showModal(detalhe);
        });

    // Runs for each new row. CFOP is read when the hook runs, not when it is set, so it carries
    // the value that FormShow has taken by then.
    cdsLF_GIA_Detalhe_Interestadual.afterInsert = [this](vx::ClientDataSet &d) {
        Preencher_Periodo(d);
        d.fieldByName(QStringLiteral("CFOP"))->setAsString(CFOP);
        d.fieldByName(QStringLiteral("ID_Pais"))->setAsInteger(kPais_Interestadual_GIA);
    };
    // Nothing until the opener has named the period and CFOP (FormShow).
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_GIA_Detalhe_Interestadual"),
                   QStringLiteral("Select * From LF_GIA_Detalhe_Interestadual Where ") + Condicao_Periodo(0, 0, 0)
                       + QStringLiteral(" and CFOP = ''"));
}

void TfrmLF_GIA_Detalhe_Interestadual::FormShow()
{
    TfrmLF_GIA_Detalhe_Padrao::FormShow();
    // Period and CFOP must be in place before the select below is built from them.
    Tomar_Periodo();
    vx::takeProperty(this, "CFOP", CFOP);
    vx::takeProperty(this, "ID_Pais_Selecionado", ID_Pais_Selecionado);
    vx::takeProperty(this, "Codigo_Estado_Selecionado", Codigo_Estado_Selecionado);
    Abrir_Selecao(QStringLiteral("Select * From LF_GIA_Detalhe_Interestadual Where ") + Periodo() + QStringLiteral(" and CFOP = ")
                  + vx::sqlText(CFOP) + QStringLiteral(" Order By ID_Pais, Codigo_Estado"));
    // A state is found by country and code together. Both start at 0, which stands for no
    // selection, so an opener with an empty grid causes no search.
    if (ID_Pais_Selecionado > 0 && Codigo_Estado_Selecionado > 0)
        Localizar(QStringLiteral("ID_Pais;Codigo_Estado"), {vx::Value(qint64(ID_Pais_Selecionado)), vx::Value(qint64(Codigo_Estado_Selecionado))});
}
