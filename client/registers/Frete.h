#pragma once
// What the freight windows share: the lists of transport types, operation types and product
// subgroups they choose from, the carrier picker's choice shown beside its button, and the
// municipality search's choice with its names.

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace vx {
class ClientDataSet;
}

void Abrir_Listas_Frete(vx::ClientDataSet &Tipo_Transporte, vx::ClientDataSet &Tipo_Operacao_Transporte,
                        vx::ClientDataSet &SubGrupo_Produto);

// A box that shows what a search chose; never typed in.
QLineEdit *Somente_Leitura_Frete(QLineEdit *Edit);

// Opens the carrier picker; on a choice, ID takes the carrier, Nome its name and CNPJ (when
// given) its number through Formatar_CNPJ_CPF. False, and nothing changed, without a choice.
bool Escolher_Transportadora_Frete(QWidget *Dono, int &ID, QLineEdit *Nome, QLineEdit *CNPJ = nullptr);

struct Municipio_Frete {
    int ID_Pais = 0, Codigo_Estado = 0, ID_Municipio = 0;
};
// Opens the municipality search; on a choice, shows the names of the chosen row in the three
// boxes and answers the three codes.
std::optional<Municipio_Frete> Escolher_Municipio_Frete(QWidget *Dono, QLineEdit *Nome_Municipio, QLineEdit *Nome_Estado,
                                                        QLineEdit *Nome_Pais);
