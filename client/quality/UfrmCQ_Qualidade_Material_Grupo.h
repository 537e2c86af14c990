#pragma once
// "Cadastro de Grupos de Qualidade de Materiais": the quality groups of the current company,
// each tied to a product group (never 6, 7 or 9). A new group proposes the highest key of all
// companies plus one, which the user may overwrite until it is saved; a saved group keeps its
// key (a key another row took meanwhile is refused by the server).

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

namespace vx {
class DBLookupComboBox;
}

class TfrmCQ_Qualidade_Material_Grupo : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCQ_Qualidade_Material_Grupo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::DBLookupComboBox *dblkpID_Grupo_Produto = nullptr;
};
