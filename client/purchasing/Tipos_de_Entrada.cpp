/*
 * Classifies a receipt's entry types by the suffix of their CFOP and pairs them with the exit
 * types they may refer to. The tables are written in suffixes, while callers hold ids that differ
 * by company, so a reader supplies each company's types on first use and a map from type and
 * suffix to id is kept. The class checks and the pairing checks both rest on that map, and they
 * need the right company for each id: the current one, the line's or the invoice's.
 */
#include "client/purchasing/Tipos_de_Entrada.h"

#include "client/shell/Select_Generico.h"
#include "platform/format/SqlValue.h"

#include <QDomDocument>

namespace vx::compras {

namespace {

// Shared by the class table and the pairing below, so a suffix added here enters both.
const QStringList retornoBeneficiamento{"124", "125", "902", "925", "903"};

// Reads one company's types from the server. An empty or unreadable reply gives an empty list, the
// same as a company without types.
std::vector<Tipos_de_Entrada::Tipo> lerDoServidor(int ID_Empresa)
{
    // Lowest id first: a suffix given twice in a company answers its first row.
    const QString resposta = Select_Generico_XML_Geral(
        QStringLiteral("Select Tipo_Entrada_Saida, Identificador_CFOP, ID_Entrada_Saida  From PG_Entrada_Saida"
                       "  Where ID_Empresa = %1  Order By ID_Entrada_Saida")
            .arg(vx::sqlNumber(ID_Empresa)));
    std::vector<Tipos_de_Entrada::Tipo> tipos;
    QDomDocument xml;
    if (resposta.isEmpty() || !xml.setContent(resposta))
        return tipos;
    for (QDomElement item = xml.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        // The columns are taken by position, so these three steps must follow the order of the
        // select above.
        const QDomElement tipo = item.firstChildElement();
        const QDomElement sufixo = tipo.nextSiblingElement();
        const QDomElement id = sufixo.nextSiblingElement();
        tipos.push_back({tipo.text(), sufixo.text(), id.text().trimmed().toInt()});
    }
    return tipos;
}

} // namespace

// Each class states its suffixes and whose ids they are looked up in. A class without a row here
// makes at() throw, so a new value of the enumeration needs its entry.
const Definicao_Classe &Definicao(Classe_Entrada classe)
{
    using E = Empresa_dos_IDs;
    static const std::map<Classe_Entrada, Definicao_Classe> classes{
        {Classe_Entrada::Retorno_Beneficiamento, {retornoBeneficiamento, E::Atual}},
        {Classe_Entrada::Exige_NF_de_Saida,
         {{"201", "203", "503", "208", "209", "553", "554", "906", "916", "914", "913", "552", "921", "909", "949"}, E::Da_Linha}},
        {Classe_Entrada::Lote_da_NF_de_Saida, {{"201", "203", "503", "208", "209", "906", "949"}, E::Da_Linha}},
        {Classe_Entrada::Devolucao_Aliquotas, {{"201", "203", "503", "208", "209", "553"}, E::Da_Linha}},
        {Classe_Entrada::Pergunta_Devolucao_Material, {{"201", "203", "503", "949"}, E::Da_Linha}},
        {Classe_Entrada::Cobranca_Beneficiamento, {{"902", "925"}, E::Da_Linha}},
        {Classe_Entrada::Todos_Impostos_Editaveis, {{"151", "152", "949", "124", "125"}, E::Atual}},
        {Classe_Entrada::Ativo_Imobilizado, {{"551", "406", "552", "553", "554", "555"}, E::Atual}},
        {Classe_Entrada::NF_Ativo_Imobilizado, {{"552", "553", "554", "555"}, E::Da_Linha}},
        {Classe_Entrada::NF_Simbolica, {{"924"}, E::Atual}},
        {Classe_Entrada::Exige_Suframa, {{"203"}, E::Da_Linha}},
    };
    return classes.at(classe);
}

// Maps an entry suffix to the exit suffixes it accepts; entry 201, for example, accepts an exit
// 101 but not a 151, which belongs to 208.
const std::map<QString, QStringList> &Pareamento_Entrada_Saida()
{
    static const std::map<QString, QStringList> pares = [] {
        std::map<QString, QStringList> p{
            {"201", {"101", "102", "107", "108", "118", "122", "922", "116"}},
            {"203", {"109"}},
            {"503", {"501", "502"}},
            {"208", {"151"}},
            {"209", {"152"}},
            {"553", {"551"}},
            {"554", {"554"}},
            {"552", {"552"}},
            {"906", {"905"}},
            {"913", {"912"}},
            {"914", {"914"}},
            {"916", {"915"}},
            {"921", {"920"}},
            {"909", {"908"}},
            {"949", {"124", "125"}},
        };
        // Every suffix of the shared list accepts only exit 901.
        for (const QString &s : retornoBeneficiamento)
            p[s] = {"901"};
        return p;
    }();
    return pares;
}

// An empty reader falls back to the server; passing one lets the rules run on types from
// elsewhere.
Tipos_de_Entrada::Tipos_de_Entrada(Leitor leitor) : leitor_(leitor ? std::move(leitor) : Leitor(lerDoServidor)) {}

// Reads a company once and then answers from the map. If the reader throws, nothing is stored and
// the next call tries again. Use the returned reference before asking for another company, whose
// insertion changes the container.
const QHash<QString, int> &Tipos_de_Entrada::daEmpresa(int ID_Empresa)
{
    auto it = ids_.find(ID_Empresa);
    if (it != ids_.end())
        return it.value();
    QHash<QString, int> ids;
    for (const Tipo &t : leitor_(ID_Empresa)) {
        const QString chave = t.tipo.trimmed().toUpper() + t.sufixo.trimmed();
        // The first row wins: with ids 10 and 25 both under "E201", the key keeps 10. This relies
        // on the reader giving the lowest id first.
        if (t.id > 0 && !ids.contains(chave))
            ids.insert(chave, t.id);
    }
    return ids_.insert(ID_Empresa, ids).value();
}

// Trims and upper-cases as the keys were built, so " e" with "201" finds "E201"; a missing key
// gives 0, which callers treat as no type.
int Tipos_de_Entrada::ID(const QString &Tipo_Entrada_Saida, const QString &Sufixo, int ID_Empresa)
{
    return daEmpresa(ID_Empresa).value(Tipo_Entrada_Saida.trimmed().toUpper() + Sufixo.trimmed());
}

// The reverse lookup, a scan of the company's map. It drops the first character of the key, so
// "E201" gives "201", which assumes a type of one letter.
QString Tipos_de_Entrada::Sufixo(int ID_Entrada_Saida, int ID_Empresa)
{
    if (ID_Entrada_Saida <= 0)
        return {};
    const QHash<QString, int> &ids = daEmpresa(ID_Empresa);
    for (auto it = ids.begin(); it != ids.end(); ++it)
        if (it.value() == ID_Entrada_Saida)
            return it.key().mid(1);
    return {};
}

bool Tipos_de_Entrada::Pertence(Classe_Entrada classe, int ID_Entrada_Saida, int Empresa_Atual, int Empresa_da_Linha)
{
    if (ID_Entrada_Saida <= 0)
        return false;
    const Definicao_Classe &d = Definicao(classe);
    // The class decides which of the two companies counts; the other argument is then ignored.
    const int empresa = d.empresa == Empresa_dos_IDs::Atual ? Empresa_Atual : Empresa_da_Linha;
    for (const QString &s : d.sufixos)
        if (Eh(s, ID_Entrada_Saida, empresa))
            return true;
    return false;
}

bool Tipos_de_Entrada::Verificar_CFOP_Retorno_Beneficiamento(int ID_Entrada_Saida, int Empresa_Atual)
{
    return Pertence(Classe_Entrada::Retorno_Beneficiamento, ID_Entrada_Saida, Empresa_Atual, Empresa_Atual);
}

// This class looks only at the line's company, so the same id is passed for both; the two methods
// below do likewise.
bool Tipos_de_Entrada::Verificar_CFOP_Exige_NF_de_Saida(int ID_Entrada_Saida, int Empresa_da_Linha)
{
    return Pertence(Classe_Entrada::Exige_NF_de_Saida, ID_Entrada_Saida, Empresa_da_Linha, Empresa_da_Linha);
}

bool Tipos_de_Entrada::Verificar_CFOP_Lote_da_NF_de_Saida(int ID_Entrada_Saida, int Empresa_da_Linha)
{
    return Pertence(Classe_Entrada::Lote_da_NF_de_Saida, ID_Entrada_Saida, Empresa_da_Linha, Empresa_da_Linha);
}

bool Tipos_de_Entrada::Verificar_CFOP_Devolucao_Aliquotas(int ID_Entrada_Saida, int Empresa_da_Linha)
{
    return Pertence(Classe_Entrada::Devolucao_Aliquotas, ID_Entrada_Saida, Empresa_da_Linha, Empresa_da_Linha);
}

// The pointer leads into the static pairing table and stays valid; null means the entry type is in
// no pair, which callers read as no restriction known.
const QStringList *Tipos_de_Entrada::saidasAceitas(int ID_Entrada_Saida, int Empresa_da_Linha)
{
    for (const auto &[entrada, saidas] : Pareamento_Entrada_Saida())
        if (Eh(entrada, ID_Entrada_Saida, Empresa_da_Linha))
            return &saidas;
    return nullptr;
}

// The entry type is recognised in the line's company, but the exit ids come from the current one,
// joined like "12, 15". Suffixes the current company lacks are skipped, so the text can be empty
// even for a paired entry.
QString Tipos_de_Entrada::Retornar_CFOPs_de_Saida_Compativeis(int ID_Entrada_Saida, int Empresa_da_Linha, int Empresa_Atual)
{
    const QStringList *saidas = saidasAceitas(ID_Entrada_Saida, Empresa_da_Linha);
    if (!saidas)
        return {};
    QStringList ids;
    for (const QString &s : *saidas)
        if (const int id = ID(QStringLiteral("S"), s, Empresa_Atual); id > 0)
            ids << QString::number(id);
    return ids.join(QStringLiteral(", "));
}

bool Tipos_de_Entrada::Verificar_CFOP_NF_de_Saida_Incompativel(int ID_Entrada_Saida, int Empresa_da_Linha, int ID_Saida_da_NF,
                                                                int Empresa_da_NF)
{
    const QStringList *saidas = saidasAceitas(ID_Entrada_Saida, Empresa_da_Linha);
    // An entry type outside the pairing restricts nothing, so no exit is incompatible with it.
    if (!saidas)
        return false;
    // For 552 the invoice may carry the very same id as the entry, which the search among exit
    // types below would not accept by itself.
    if (Eh(QStringLiteral("552"), ID_Entrada_Saida, Empresa_da_Linha) && ID_Saida_da_NF == ID_Entrada_Saida)
        return false;
    // Exit ids are looked up in the invoice's company. An id of 0 or below matches none of them
    // and so counts as incompatible.
    for (const QString &s : *saidas)
        if (ID_Saida_da_NF > 0 && ID(QStringLiteral("S"), s, Empresa_da_NF) == ID_Saida_da_NF)
            return false;
    return true;
}

} // namespace vx::compras
