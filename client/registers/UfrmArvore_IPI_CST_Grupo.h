#pragma once
// "Procura Grupo CST IPI": picks an IPI CST group under its taxation type.

#include "client/registers/UfrmArvore_Tipo_Tributacao.h"

class TfrmArvore_IPI_CST_Grupo : public TfrmArvore_Tipo_Tributacao {
public:
    explicit TfrmArvore_IPI_CST_Grupo(QWidget *owner = nullptr);

    // Output: the picked group (with ID_Tipo_Tributacao).
    int ID_IPI_CST_Grupo = 0;

    QTreeWidget *TreeGrupos_CST_IPI() const { return tree(); }

    // Opens the picker over owner; true, with the pick in Tipo and Grupo, when a group was picked.
    static bool Escolher(QWidget *owner, int &Tipo, int &Grupo);

protected:
    void Escolher_Codigo(const QString &Chave) override;
    void Publicar_Saidas() override;
};
