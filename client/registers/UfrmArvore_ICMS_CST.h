#pragma once
// "Procura CST ICMS": picks an ICMS CST under its taxation type.

#include "client/registers/UfrmArvore_Tipo_Tributacao.h"

class TfrmArvore_ICMS_CST : public TfrmArvore_Tipo_Tributacao {
public:
    explicit TfrmArvore_ICMS_CST(QWidget *owner = nullptr);

    // Output: the picked code, two characters (with ID_Tipo_Tributacao).
    QString Codigo_ICMS_CST;

    QTreeWidget *TreeCST_ICMS() const { return tree(); }

    // Opens the picker over owner; true, with the pick in Tipo and Codigo, when a code was picked.
    static bool Escolher(QWidget *owner, int &Tipo, QString &Codigo);

protected:
    void Escolher_Codigo(const QString &Chave) override;
    void Publicar_Saidas() override;
};
