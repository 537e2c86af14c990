/*
 * Edits the amounts that one GIA period has under each CFOP, with a grid of the chosen CFOP's
 * amounts per state. The constructor declares the fields, the grid and the insert hook, then opens
 * the dataset on a period of zeros; FormShow takes the period named by the opener and selects
 * again with it. The grid's two callbacks both read the current row: one builds the select of its
 * states, the other opens TfrmLF_GIA_Detalhe_Interestadual on the same company, year, month and
 * CFOP.
 */
#include "client/tax/UfrmLF_GIA_Detalhe_CFOP.h"

#include "client/tax/UfrmLF_GIA_Detalhe_Interestadual.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"

TfrmLF_GIA_Detalhe_CFOP::TfrmLF_GIA_Detalhe_CFOP(QWidget *owner) : TfrmLF_GIA_Detalhe_Padrao(owner)
{
    setObjectName(QStringLiteral("frmLF_GIA_Detalhe_CFOP"));
    setWindowTitle(QStringLiteral("GIA Eletrônica - Detalhes CFOPs"));

    using FT = vx::FieldType;
    auto form = Formulario(cdsLF_GIA_Detalhe_CFOP);
    // Declared although hidden, because the state select and the window opened from the grid both
    // read the company from the row.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    {
        auto chave = form.row();
        chave.edit({"Mes", "Mês", FT::Integer, 0, vx::Required});
        chave.edit({"Ano", "Ano", FT::Integer, 0, vx::Required});
        chave.edit({"CFOP", "CFOP", FT::String, 0, vx::Required});
        chave.stretch();
    }
    {
        auto valores = form.group(QStringLiteral("gbValores"), QStringLiteral("Valores"));
        // The one amount that must be filled. The others may stay null, and the file generator
        // writes a null amount as fifteen zeros.
        valores.calc({"Valor_Contabil", "Valor Contábil", FT::BCD, 0, vx::Required})->setDisplayFormat(Formato_Valor);
        valores.calc({"Base_de_Calculo", "Base de Cálculo", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Valor_do_Imposto", "Valor do Imposto", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Valor_de_Isentos", "Valor de Isentos", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Valor_de_Outros", "Valor de Outros", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Imposto_Retido_ST", "Imposto Retido ST", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Imposto_RetSubstituto_ST", "Imposto Ret. Substituto ST", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Imposto_RetSubstituido", "Imposto Ret. Substituído", FT::BCD})->setDisplayFormat(Formato_Valor);
        valores.calc({"Outros_Impostos", "Outros Impostos", FT::BCD})->setDisplayFormat(Formato_Valor);
    }
    Grade_Interestadual = &Adicionar_Grade(
        form, QStringLiteral("LF_GIA_Detalhe_Interestadual"), QStringLiteral("Detalhes Interestatuais"),
        {{QStringLiteral("Sigla_Estado"), QStringLiteral("Estado")},
         {QStringLiteral("Valor_Contabil_Contribuinte"), QStringLiteral("Valor Contábil Contribuinte"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Base_Calculo_Contribuinte"), QStringLiteral("Base Cálculo Contribuinte"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Valor_Contabil_Nao_Contribuinte"), QStringLiteral("Valor Contábil Não Contribuinte"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Base_Calculo_Nao_Contribuinte"), QStringLiteral("Base Cálculo Não Contribuinte"), 0, true, {}, Formato_Valor},
         {QStringLiteral("Imposto_Creditado_ou_Debitado"), QStringLiteral("Imposto Creditado/Debitado"), 0, true, {}, Formato_Valor}},
        [this] {
            // The Left Join keeps a state row whose code has no match in PG_Estado, with its
            // Sigla_Estado blank; an inner join would hide that row's amounts from the grid.
            return QStringLiteral("Select I.*, E.Sigla_Estado From LF_GIA_Detalhe_Interestadual I"
                                  " Left Join PG_Estado E On E.ID_Pais = I.ID_Pais and E.Codigo_Estado = I.Codigo_Estado Where ")
                   + Condicao_Periodo(Inteiro("ID_Empresa"), Inteiro("Ano"), Inteiro("Mes"), QStringLiteral("I"))
                   + QStringLiteral(" and I.CFOP = ") + vx::sqlText(Texto("CFOP")) + QStringLiteral(" Order By E.Sigla_Estado");
        },
        [this] {
            // The window lives on the stack of this callback, so it must not be kept or used once
            // showModal has returned.
            TfrmLF_GIA_Detalhe_Interestadual detalhe(this);
            detalhe.ID_Empresa = Inteiro("ID_Empresa");
            detalhe.Ano = Inteiro("Ano");
            detalhe.Mes = Inteiro("Mes");
            detalhe.CFOP = Texto("CFOP");
            // An empty grid has no row to read. The two selections then keep their 0, and the
            // opened window's FormShow skips its search.
            if (!Grade_Interestadual->Tabela.isEmpty()) {
                detalhe.ID_Pais_Selecionado = int(Grade_Interestadual->Tabela.fieldByName(QStringLiteral("ID_Pais"))->asInteger());
                detalhe.Codigo_Estado_Selecionado = int(Grade_Interestadual->Tabela.fieldByName(QStringLiteral("Codigo_Estado"))->asInteger());
            }
            vx::showModal(detalhe);
        });

    cdsLF_GIA_Detalhe_CFOP.afterInsert = [this](vx::ClientDataSet &d) { Preencher_Periodo(d); };
    // Nothing until the opener has named the period (FormShow).
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_GIA_Detalhe_CFOP"),
                   QStringLiteral("Select * From LF_GIA_Detalhe_CFOP Where ") + Condicao_Periodo(0, 0, 0) + QStringLiteral(" and CFOP = ''"));
}

void TfrmLF_GIA_Detalhe_CFOP::FormShow()
{
    TfrmLF_GIA_Detalhe_Padrao::FormShow();
    // The period has to be taken before Periodo() is used for the select below; the constructor's
    // select was made with zeros.
    Tomar_Periodo();
    vx::takeProperty(this, "CFOP_Selecionado", CFOP_Selecionado);
    Abrir_Selecao(QStringLiteral("Select * From LF_GIA_Detalhe_CFOP Where ") + Periodo() + QStringLiteral(" Order By CFOP"));
    // A blank CFOP means that the opener had no row to point at, so no search is made.
    if (!CFOP_Selecionado.trimmed().isEmpty())
        Localizar(QStringLiteral("CFOP"), {vx::Value(CFOP_Selecionado)});
}
