/*
 * Gives the freight windows their choice lists and their two search dialogs. Both searches work
 * alike: a modal dialog lives on the stack, its selected code tells whether something was chosen,
 * and the results are copied to the caller's boxes before the dialog is destroyed.
 */
#include "client/registers/Frete.h"

#include "client/registers/UfrmProcura_Municipio.h"
#include "client/registers/UfrmProcura_Transportadoras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Modal.h"

#include <QLineEdit>

// The subgroups come from module "SCE", the other two lists from "Geral"; only the subgroups are
// sorted by their select.
void Abrir_Listas_Frete(vx::ClientDataSet &Tipo_Transporte, vx::ClientDataSet &Tipo_Operacao_Transporte,
                        vx::ClientDataSet &SubGrupo_Produto)
{
    Abrir_Tabela(Tipo_Transporte, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Transporte"),
                 QStringLiteral("Select *  From PG_Tipo_Transporte "));
    Abrir_Tabela(Tipo_Operacao_Transporte, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Operacao_Transporte"),
                 QStringLiteral("Select *  From PG_Tipo_Operacao_Transporte"));
    Abrir_Tabela(SubGrupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"),
                 QStringLiteral("Select *  From CE_SubGrupo_Produto   Order By Descricao_SubGrupo_Produto"));
}

// NoFocus makes Tab pass over the box. The same pointer is returned, so the call can wrap the
// box's creation.
QLineEdit *Somente_Leitura_Frete(QLineEdit *Edit)
{
    Edit->setReadOnly(true);
    Edit->setFocusPolicy(Qt::NoFocus);
    return Edit;
}

bool Escolher_Transportadora_Frete(QWidget *Dono, int &ID, QLineEdit *Nome, QLineEdit *CNPJ)
{
    TfrmProcura_Transportadoras procura(Dono);
    vx::showModal(procura);
    // The code decides, not the way the dialog was closed: 0 or less means no choice. Nome must
    // not be null; only CNPJ may be.
    if (procura.Transportadora_Selecionada <= 0)
        return false;
    ID = procura.Transportadora_Selecionada;
    Nome->setText(procura.Razao_Social_Transportadora);
    if (CNPJ)
        CNPJ->setText(Formatar_CNPJ_CPF(procura.CNPJ_CPF_Transportadora));
    return true;
}

std::optional<Municipio_Frete> Escolher_Municipio_Frete(QWidget *Dono, QLineEdit *Nome_Municipio, QLineEdit *Nome_Estado,
                                                        QLineEdit *Nome_Pais)
{
    TfrmProcura_Municipio procura(Dono);
    vx::showModal(procura);
    if (procura.ID_Municipio <= 0)
        return std::nullopt;
    // The names come from the current row of the dialog's own dataset, so they must be read while
    // procura is alive.
    const vx::ClientDataSet &linha = procura.cdsPG_Municipio_Procura;
    Nome_Municipio->setText(linha.fieldByName(QStringLiteral("Nome_Municipio"))->asString());
    Nome_Estado->setText(linha.fieldByName(QStringLiteral("Nome_Estado"))->asString());
    Nome_Pais->setText(linha.fieldByName(QStringLiteral("Nome_Pais"))->asString());
    return Municipio_Frete{procura.ID_Pais, procura.Codigo_Estado, procura.ID_Municipio};
}
