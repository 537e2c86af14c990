/*
 * Sets up the shared taxation type tree for IPI code groups: the base loads it and handles the
 * pick, Escolher_Codigo turns the second half of the key into a group number, and Escolher returns
 * it after the modal window closes.
 */
#include "client/registers/UfrmArvore_IPI_CST_Grupo.h"

#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

TfrmArvore_IPI_CST_Grupo::TfrmArvore_IPI_CST_Grupo(QWidget *owner)
    : TfrmArvore_Tipo_Tributacao(owner, {QStringLiteral("retornar_arvore_ipi_cst_grupo"), QStringLiteral("TreeGrupos_CST_IPI"),
                                         QStringLiteral("ipi_cst_grupo"), QStringLiteral("id_ipi_cst_grupo"),
                                         QStringLiteral("descricao_ipi_cst_grupo")})
{
    setObjectName(QStringLiteral("frmArvore_IPI_CST_Grupo"));
    setWindowTitle(QStringLiteral("Procura Grupo CST IPI"));
}

void TfrmArvore_IPI_CST_Grupo::Escolher_Codigo(const QString &Chave)
{
    // Key "0203" gives type 2, set by the base just before this call, and group 3.
    ID_IPI_CST_Grupo = Chave.mid(2, 2).toInt();
}

void TfrmArvore_IPI_CST_Grupo::Publicar_Saidas()
{
    // The base publishes the type, so dropping this call would lose that property.
    TfrmArvore_Tipo_Tributacao::Publicar_Saidas();
    setProperty("ID_IPI_CST_Grupo", ID_IPI_CST_Grupo);
}

bool TfrmArvore_IPI_CST_Grupo::Escolher(QWidget *owner, int &Tipo, int &Grupo)
{
    TfrmArvore_IPI_CST_Grupo picker(owner);
    vx::showModal(picker);
    if (picker.ID_Tipo_Tributacao <= 0)
        return false;
    Tipo = picker.ID_Tipo_Tributacao;
    Grupo = picker.ID_IPI_CST_Grupo;
    return true;
}

void registerWindows_UfrmArvore_IPI_CST_Grupo()
{
    vx::registerWindow<TfrmArvore_IPI_CST_Grupo>(QStringLiteral("TfrmArvore_IPI_CST_Grupo"));
}
