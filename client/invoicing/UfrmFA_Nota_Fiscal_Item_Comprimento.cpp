/*
 * Shows the stored lengths of a single invoice item as a list, with the editing buttons and the
 * form tab hidden. The constructor declares the columns and opens the dataset with a placeholder
 * query, because the item is not known yet. FormShow then takes the four key values handed over by
 * the opener, builds the real query from them and reopens the same dataset. Navegar and
 * DBGPadraoDblClick override the base window so that its usual ways into editing stay shut.
 */
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item_Comprimento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

TfrmFA_Nota_Fiscal_Item_Comprimento::TfrmFA_Nota_Fiscal_Item_Comprimento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using FT = vx::FieldType;
    setObjectName(QStringLiteral("frmFA_Nota_Fiscal_Item_Comprimento"));
    setWindowTitle(QStringLiteral("Comprimentos do Item da Nota Fiscal"));
    resize(720, 360);
    auto form = Formulario(cdsFA_Nota_Fiscal_Item_Comprimento);
    // Not a table column: onCalcFields fills it from ID_Serie, so that field must stay in the
    // dataset although it is hidden.
    auto *serie = cdsFA_Nota_Fiscal_Item_Comprimento.addCalculatedField(QStringLiteral("Identificador_Serie"), FT::String, 1);
    serie->setDisplayLabel(QStringLiteral("Série"));
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Serie", "ID Série", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer});
    form.field({"ID_Nota_Fiscal_Item", "Item", FT::Integer});
    vx::Field *comprimento = form.field({"Comprimento_Nota_Fiscal_Item", "Comprimento", FT::BCD});
    comprimento->setPrecision(18, 2);
    comprimento->setDisplayFormat(QStringLiteral("#,##0.00"));
    vx::Field *qtde = form.field({"Qtde_Compr_Nota_Fiscal_Item", "Qtde.", FT::BCD});
    qtde->setPrecision(18, 3);
    qtde->setDisplayFormat(QStringLiteral("#,##0.000"));
    form.field({"Codigo_Unidade", "Unidade", FT::String, 3});
    form.field({"Cod_Mat_Cliente_Compr_NF_Item", "Cód. Mat. - Cliente", FT::String, 50});
    form.field({"ID_Carregamento", "Carregamento", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Carregamento_Item", "Item Carregamento", FT::Integer, 0, vx::Hidden});
    vx::Field *carregado = form.field({"Compr_Carregamento_Item", "Compr. Carregamento", FT::BCD, 0, vx::Hidden});
    carregado->setPrecision(18, 2);
    // The lookup goes through the global main window, so frmMain must exist before rows are
    // calculated.
    cdsFA_Nota_Fiscal_Item_Comprimento.onCalcFields = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Identificador_Serie"))
            ->setAsString(frmMain->Retornar_Identificador_Serie_NF(int(ds.fieldByName(QStringLiteral("ID_Serie"))->asInteger())));
    };
    // Nothing but the list: navigation, delete and print.
    for (QToolButton *b : {btnIncluir, btnAlterar, btnconfirmar, btnCancelar, btnFiltrar})
        b->setVisible(false);
    btnImprimir->setVisible(true);
    Atalhos_Somente_Habilitados = true;
    tbsTabela->setProperty("Tag", 1);
    tbsFormulario->setProperty("Tag", 1);
    // With the form page hidden the list is the only place to land, which is why FormShow selects
    // tbsTabela explicitly.
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFormulario), false);
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item_Comprimento"),
                   QStringLiteral("Select * From FA_Nota_Fiscal_Item_Comprimento Where ID_Empresa = 0"));
}

void TfrmFA_Nota_Fiscal_Item_Comprimento::FormShow()
{
    // The names must match the properties set by the opener. One that is absent leaves its field
    // unchanged, which is 0 on a fresh window.
    const std::pair<const char *, int *> campos[] = {
        {"ID_Empresa", &ID_Empresa}, {"ID_Serie", &ID_Serie}, {"ID_Nota_Fiscal", &ID_Nota_Fiscal}, {"ID_Nota_Fiscal_Item", &ID_Nota_Fiscal_Item}};
    for (const auto &[nome, campo] : campos)
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            *campo = v.toInt();
    TfrmPadraoCadastro::FormShow();
    Sentenca_SQL_Padrao = QStringLiteral("Select * From FA_Nota_Fiscal_Item_Comprimento Where ID_Empresa = %1 and ID_Serie = %2 and ID_Nota_Fiscal = %3"
                                         " and ID_Nota_Fiscal_Item = %4 Order By Comprimento_Nota_Fiscal_Item")
                              .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal), vx::sqlNumber(ID_Nota_Fiscal_Item));
    // Both sentences receive the same text, so the standard query and the current one stay
    // restricted to this item.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Item_Comprimento, Sentenca_SQL_Atual);
    pcPadrao->setCurrentWidget(tbsTabela);
}

void TfrmFA_Nota_Fiscal_Item_Comprimento::FormClose(bool &Fechar)
{
    TfrmPadraoCadastro::FormClose(Fechar);
    // The base class may refuse to close by clearing Fechar; the dataset then stays open under the
    // window that is still showing it.
    if (Fechar)
        cdsFA_Nota_Fiscal_Item_Comprimento.close();
}

void TfrmFA_Nota_Fiscal_Item_Comprimento::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // Must follow the base call, which may set the button states itself. Delete and print are left
    // out of the list, so the base rules decide those.
    for (QToolButton *b : {btnIncluir, btnAlterar, btnconfirmar, btnCancelar, btnFiltrar})
        b->setEnabled(false);
}

void TfrmFA_Nota_Fiscal_Item_Comprimento::DBGPadraoDblClick() {}

void registerWindows_UfrmFA_Nota_Fiscal_Item_Comprimento()
{
    vx::registerWindow<TfrmFA_Nota_Fiscal_Item_Comprimento>(QStringLiteral("TfrmFA_Nota_Fiscal_Item_Comprimento"));
}
