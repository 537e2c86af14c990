#pragma once

#include <QMetaType>
#include <QString>

// A product as the search is asked to suggest it, and as the product register receives a new
// one: dimensions in millimetres (0: not given), Material_Decapado "S" pickled, "N" oiled.
struct TProduto {
    int ID_Tipo_Produto = 0;
    int ID_Grupo_Produto = 0;
    double Espessura = 0;
    double Largura = 0;
    double Comprimento = 0;
    double Base = 0;
    double Aba = 0;
    double Abinha = 0;
    double Diametro = 0;
    int ID_Qualidade_Material = 0;
    QString Material_Decapado;
    QString Descricao_Qualidade_Material;
};
Q_DECLARE_METATYPE(TProduto)
