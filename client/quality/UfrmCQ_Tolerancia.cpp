/*
 * Builds the edit window for the tolerance rules of the current company and checks them before
 * saving. The constructor opens the lookup lists, declares the fields in dataset order, places the
 * controls in another order and opens the rules last. The base class runs the browse and edit
 * cycle; the overrides here add a permission test before including, altering or deleting, switch
 * the lookups through Navegar and stop a save whose restriction has a starting value but no type.
 */
#include "client/quality/UfrmCQ_Tolerancia.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>

TfrmCQ_Tolerancia::TfrmCQ_Tolerancia(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCQ_Tolerancia"));
    setWindowTitle(QStringLiteral("Cadastro de Tolerâncias"));
    Atalhos_Somente_Habilitados = true;
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select * From CE_Grupo_Produto Order By Descricao_Grupo_Produto"));
    Abrir_Tabela(cdsCE_SubGrupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"),
                 QStringLiteral("Select * From CE_SubGrupo_Produto Order By Descricao_SubGrupo_Produto"));
    // Only this lookup list is limited to the current company, like the rules themselves; groups,
    // subgroups and tolerance types are offered unfiltered.
    Abrir_Tabela(cdsCQ_Tipo_Resistencia, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tipo_Resistencia"),
                 QStringLiteral("Select * From CQ_Tipo_Resistencia Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                     + QStringLiteral(" Order By Descricao_Tipo_Resistencia"));
    Abrir_Tabela(cdsCQ_Tipo_Tolerancia, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tipo_Tolerancia"),
                 QStringLiteral("Select * From CQ_Tipo_Tolerancia Order By Descricao_Tipo_Tolerancia"));

    auto form = Formulario(cdsCQ_Tolerancia);
    // The dataset's order (grid, filter, required check); the controls are placed below.
    form.field({"ID_Tolerancia", "Tolerância", vx::FieldType::AutoInc, 0, vx::ReadOnly | vx::Hidden});
    // Required but hidden, so the user has no box to fill it in: onNewRecord below has to supply
    // it.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *grupo = form.field({"ID_Grupo_Produto", "Grupo de Produto", vx::FieldType::Integer, 0, vx::Required});
    vx::Field *subgrupo = form.field({"ID_SubGrupo_Produto", "Sub-Grupo de Produto", vx::FieldType::Integer, 0, vx::Required});
    vx::Field *resistencia = form.field({"ID_Tipo_Resistencia", "Tipo de Resistência", vx::FieldType::Integer, 0, vx::Required});
    vx::Field *tipo = form.field({"ID_Tipo_Tolerancia", "Tipo de Tolerância", vx::FieldType::Integer, 0, vx::Required});
    vx::Field *maxima = form.field({"Tolerancia_Maxima", "Tolerância Máxima", vx::FieldType::BCD, 0, vx::Required});
    vx::Field *minima = form.field({"Tolerancia_Minima", "Tolerância Mínima", vx::FieldType::BCD, 0, vx::Required});
    vx::Field *inicial = form.field({"Vlr_Inicial_Tipo_Tolerancia", "Valor Inicial Tipo de Tolerância", vx::FieldType::BCD, 0, vx::Required});
    vx::Field *final = form.field({"Vlr_Final_Tipo_Tolerancia", "Valor Final Tipo de Tolerância", vx::FieldType::BCD, 0, vx::Required});
    // The six restriction fields carry no Required flag, since a rule may have one restriction or
    // none; btnconfirmarClick tests how type and starting value go together.
    vx::Field *restricao1 = form.field({"ID_Tipo_Restricao_1", "Tipo de Restrição 1", vx::FieldType::Integer});
    vx::Field *inicial1 = form.field({"Valor_Inicial_Restricao_1", "Valor Inicial Restrição 1", vx::FieldType::BCD});
    vx::Field *final1 = form.field({"Valor_Final_Restricao_1", "Valor Final Restrição 1", vx::FieldType::BCD});
    vx::Field *restricao2 = form.field({"ID_Tipo_Restricao_2", "Tipo de Restrição 2", vx::FieldType::Integer});
    vx::Field *inicial2 = form.field({"Valor_Inicial_Restricao_2", "Valor Inicial Restrição 2", vx::FieldType::BCD});
    vx::Field *final2 = form.field({"Valor_Final_Restricao_2", "Valor Final Restrição 2", vx::FieldType::BCD});

    dblkpID_Grupo_Produto = form.lookup(grupo, cdsCE_Grupo_Produto, QStringLiteral("ID_Grupo_Produto"), QStringLiteral("Descricao_Grupo_Produto"));
    Lookups.push_back(dblkpID_Grupo_Produto);
    Lookups.push_back(
        form.lookup(subgrupo, cdsCE_SubGrupo_Produto, QStringLiteral("ID_SubGrupo_Produto"), QStringLiteral("Descricao_SubGrupo_Produto")));
    Lookups.push_back(
        form.lookup(resistencia, cdsCQ_Tipo_Resistencia, QStringLiteral("ID_Tipo_Resistencia"), QStringLiteral("Descricao_Tipo_Resistencia")));
    // Each box: "Tipo", "Valor Inicial", "Valor Final".
    const auto faixa = [&](const QString &nome, const QString &titulo, vx::Field *tipoFaixa, vx::Field *de, vx::Field *ate) {
        // Runs three times, for the tolerance and for both restrictions, and the three type
        // lookups read the same list. The captions are shortened once the controls exist, because
        // the box title already tells which range it is, while the fields keep their long labels.
        auto caixa = form.group(nome, titulo);
        auto *lookup = caixa.lookup(tipoFaixa, cdsCQ_Tipo_Tolerancia, QStringLiteral("ID_Tipo_Tolerancia"), QStringLiteral("Descricao_Tipo_Tolerancia"));
        vx::captionLabel(lookup)->setText(QStringLiteral("Tipo"));
        Lookups.push_back(lookup);
        auto valores = caixa.row();
        vx::captionLabel(valores.calc(de))->setText(QStringLiteral("Valor Inicial"));
        vx::captionLabel(valores.calc(ate))->setText(QStringLiteral("Valor Final"));
    };
    faixa(QStringLiteral("gbTolerancia"), QStringLiteral("Tolerância"), tipo, inicial, final);
    faixa(QStringLiteral("gbRestricao_1"), QStringLiteral("Restrição 1"), restricao1, inicial1, final1);
    faixa(QStringLiteral("gbRestricao_2"), QStringLiteral("Restrição 2"), restricao2, inicial2, final2);
    auto limites = form.row();
    limites.calc(minima);
    limites.calc(maxima);
    form.stretch();
    // Formatted in one place so that the limits and the ranges show the same two decimals.
    for (vx::Field *decimal : {maxima, minima, inicial, final, inicial1, final1, inicial2, final2})
        decimal->setDisplayFormat(QStringLiteral("0.00"));

    // Same company as in the select below, so a new rule belongs to the list it is typed in.
    cdsCQ_Tolerancia.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    Abrir_Cadastro(QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tolerancia"),
                   QStringLiteral("Select * From CQ_Tolerancia Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Tipo_Resistencia"));
}

void TfrmCQ_Tolerancia::Navegar(bool Yesno)
{
    // Yesno is true while browsing: the lookups are then disabled, and false enables them. A
    // lookup left out of Lookups would not follow the mode.
    TfrmPadraoCadastro::Navegar(Yesno);
    for (vx::DBLookupComboBox *lookup : Lookups)
        lookup->setEnabled(!Yesno);
}

bool TfrmCQ_Tolerancia::Permissao_Tolerancia()
{
    // Silent when the user has the behaviour; otherwise the message is given here, so the callers
    // just return.
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Manutencao_de_Tolerancias, false))
        return true;
    vx::information(QStringLiteral("Você não tem permissão para efetuar esta operação!"));
    return false;
}

void TfrmCQ_Tolerancia::btnIncluirClick()
{
    if (!Permissao_Tolerancia())
        return;
    TfrmPadraoCadastro::btnIncluirClick();
    // The focus moves only when the base class really went into edit mode.
    if (Editando())
        dblkpID_Grupo_Produto->setFocus();
}

void TfrmCQ_Tolerancia::btnAlterarClick()
{
    if (!Permissao_Tolerancia())
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        dblkpID_Grupo_Produto->setFocus();
}

void TfrmCQ_Tolerancia::btnExcluirClick()
{
    if (!Permissao_Tolerancia())
        return;
    TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmCQ_Tolerancia::btnconfirmarClick()
{
    // Comes before the checks, which read the dataset and not the controls; a false result ends
    // the save here.
    if (!Gravar_Controle_Atual())
        return;
    // The digit completes the field names: "2" gives ID_Tipo_Restricao_2 and
    // Valor_Inicial_Restricao_2. With both restrictions incomplete only the first is reported, as
    // the method returns at once.
    for (const char *restricao : {"1", "2"}) {
        const QString n = QString::fromLatin1(restricao);
        // A starting value of 0 counts as given, because the test is for null: a null type with
        // value 0 stops the save, while both null passes.
        if (cdsCQ_Tolerancia.fieldByName(QStringLiteral("ID_Tipo_Restricao_") + n)->isNull()
            && !cdsCQ_Tolerancia.fieldByName(QStringLiteral("Valor_Inicial_Restricao_") + n)->isNull()) {
            vx::information(
                QStringLiteral("Foi informado o Valor Inicial para Restrição %1, mas não foi informado o Tipo. Verifique!").arg(n));
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void registerWindows_UfrmCQ_Tolerancia()
{
    vx::registerWindow<TfrmCQ_Tolerancia>(QStringLiteral("TfrmCQ_Tolerancia"));
}
