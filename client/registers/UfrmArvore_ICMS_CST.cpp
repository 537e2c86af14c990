/*
 * Sets up the shared taxation type tree for ICMS codes: the base loads it and handles the pick,
 * Escolher_Codigo cuts the code out of the node key, and Escolher returns it once the modal window
 * closes.
 */
#include "client/registers/UfrmArvore_ICMS_CST.h"

#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

TfrmArvore_ICMS_CST::TfrmArvore_ICMS_CST(QWidget *owner)
    : TfrmArvore_Tipo_Tributacao(owner, {QStringLiteral("retornar_arvore_icms_cst"), QStringLiteral("TreeCST_ICMS"),
                                         QStringLiteral("icms_cst"), QStringLiteral("codigo_icms_cst"),
                                         QStringLiteral("descricao_icms_cst")})
{
    setObjectName(QStringLiteral("frmArvore_ICMS_CST"));
    setWindowTitle(QStringLiteral("Procura CST ICMS"));
}

void TfrmArvore_ICMS_CST::Escolher_Codigo(const QString &Chave)
{
    // Kept as text so that a leading zero survives: key "0100" gives type 1 and code "00".
    Codigo_ICMS_CST = Chave.mid(2, 2);
}

void TfrmArvore_ICMS_CST::Publicar_Saidas()
{
    TfrmArvore_Tipo_Tributacao::Publicar_Saidas();
    setProperty("Codigo_ICMS_CST", Codigo_ICMS_CST);
}

bool TfrmArvore_ICMS_CST::Escolher(QWidget *owner, int &Tipo, QString &Codigo)
{
    TfrmArvore_ICMS_CST picker(owner);
    vx::showModal(picker);
    // The type is still 0 when the window closed without a pick; Tipo and Codigo are then left
    // untouched.
    if (picker.ID_Tipo_Tributacao <= 0)
        return false;
    Tipo = picker.ID_Tipo_Tributacao;
    Codigo = picker.Codigo_ICMS_CST;
    return true;
}

void registerWindows_UfrmArvore_ICMS_CST()
{
    vx::registerWindow<TfrmArvore_ICMS_CST>(QStringLiteral("TfrmArvore_ICMS_CST"));
}
