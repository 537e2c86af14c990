#pragma once
// "Cadastro de CST IPI": the IPI tax situation codes, each of an entry or an exit, under a
// taxation type and IPI group chosen through the IPI group picker.

#include "client/registers/UfrmCadastro_CST.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;

class TfrmPG_IPI_CST : public TfrmCadastro_CST {
public:
    explicit TfrmPG_IPI_CST(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_IPI_CST{QStringLiteral("cdsPG_IPI_CST")};
    QLineEdit *edtTipo_Tributacao = nullptr;
    QLineEdit *edtIPI_CST_Grupo = nullptr;
    QPushButton *btnArvore_IPI_CST_Grupo = nullptr;

    void btnArvore_IPI_CST_GrupoClick();

protected:
    void Mostrar_Descricoes() override;
};

// The IPI group picker of a register whose record holds ID_Tipo_Tributacao and
// ID_IPI_CST_Grupo: the pick is written into the record; without one it keeps its values.
void Escolher_Grupo_IPI_do_Registro(QWidget *janela, vx::DataSource &fonte);
// The taxation type's and the IPI group's descriptions of such a record.
void Mostrar_Grupo_IPI_do_Registro(vx::ClientDataSet &tabela, QLineEdit *tipo, QLineEdit *grupo);
