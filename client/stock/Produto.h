#pragma once

#include "client/shell/Rotinas_Texto.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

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

// The suggestion from a product's row as a generic select answers it: type, thickness, width,
// length, base, flange, small flange, diameter, quality (blank: none), pickled flag and the
// quality's description.
inline TProduto Produto_Sugerido_da_Linha(const QStringList &Linha)
{
    const auto numero = [&Linha](int i) { return Converter_Texto_em_Variant(Linha.value(i)).toDouble(); };
    TProduto sugerido;
    sugerido.ID_Tipo_Produto = int(numero(0));
    double *medidas[] = {&sugerido.Espessura, &sugerido.Largura, &sugerido.Comprimento, &sugerido.Base,
                         &sugerido.Aba,       &sugerido.Abinha,  &sugerido.Diametro};
    for (int i = 0; i < 7; ++i)
        *medidas[i] = numero(1 + i);
    if (!Linha.value(8).trimmed().isEmpty())
        sugerido.ID_Qualidade_Material = int(numero(8));
    sugerido.Material_Decapado = Linha.value(9).trimmed();
    sugerido.Descricao_Qualidade_Material = Linha.value(10).trimmed();
    return sugerido;
}
