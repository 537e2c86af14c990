/*
 * Maintains the table of CIAP movement types as a plain code and description form; it needs no
 * input from an opener, so the constructor opens the whole table at once and the inherited form
 * does the browsing and editing.
 */
#include "client/tax/UfrmLF_CIAP_Tipo_Movto.h"

#include "platform/widgets/WindowRegistry.h"

TfrmLF_CIAP_Tipo_Movto::TfrmLF_CIAP_Tipo_Movto(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_CIAP_Tipo_Movto"));
    setWindowTitle(QStringLiteral("frmLF_CIAP_Tipo_Movto"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsLF_CIAP_Tipo_Movto);
    form.edit({"ID_CIAP_Tipo_Movto", "Código", vx::FieldType::FixedString, 0, vx::Required});
    form.edit({"Descr_CIAP_Tipo_Movto", "Descrição", vx::FieldType::String});
    form.stretch();
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Tipo_Movto"), QStringLiteral("Select *  From LF_CIAP_Tipo_Movto "));
}

void registerWindows_UfrmLF_CIAP_Tipo_Movto()
{
    vx::registerWindow<TfrmLF_CIAP_Tipo_Movto>(QStringLiteral("TfrmLF_CIAP_Tipo_Movto"));
}
