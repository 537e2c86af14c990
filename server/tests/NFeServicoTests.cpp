// The stand-in NF-e service: the access key, the authority's rules and the XML it writes. The
// files are read back with libxml2 and checked against the published NF-e 4.00 layout by a
// checker of this test (element order, required fields, key check digit, the digest of the
// canonical infNFe), against the official schemas (npm @nfewizard/shared) and with xmlsec1,
// never with the writer's code.

#include "server/commands/NFe_Servico.h"
#include "server/core/CommandContext.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "tests/support/Checkers.h"
#include "tests/support/SchemaDatabases.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace {

using vx::server::ServerCore;

// ---- The checker

// The test's own mod 11 over the key's first 43 digits, from the published key layout.
int nfeTesteDV(const std::string &d)
{
    // Weights run 2 to 9 from the rightmost digit and start again every eight digits: i = 0 takes
    // 2, i = 7 takes 9 and i = 8 takes 2. For "101" the sum is 1*2 + 0*3 + 1*4 = 6, so the result
    // is 11 - 6 = 5. The string must hold decimal digits only, as each character is turned into a
    // number by subtracting '0'.
    int soma = 0;
    for (std::size_t i = 0; i < d.size(); ++i)
        soma += (d[d.size() - 1 - i] - '0') * int(2 + i % 8);
    // A remainder of 0 or 1 would give 11 or 10, which do not fit in the single digit the key
    // reserves, so both become 0. The other remainders, 2 to 10, give 9 down to 1.
    const int r = soma % 11;
    return r == 0 || r == 1 ? 0 : 11 - r;
}

// One position in a group's child sequence: the names admitted there and how many times in a row
// they may occur. A vector of these, in order, is the rule for one group; the two tree walks below
// consume the children against it. min 0 makes the position optional.
struct NfeTesteFilho {
    const char *nomes; // "A|B": either
    int min, max;
};

// Child sequences of the published layout, for the groups these documents carry.
const std::map<std::string, std::vector<NfeTesteFilho>> &nfeTesteLayout()
{
    // Keyed by element name alone, which is why infInut and infEvento have no row here: their
    // children depend on the parent and live in the tables below. A group with children and no row
    // is reported as unknown unless it belongs to the tax families exempted in nfeTesteVerificar,
    // so a new group in the written XML needs a row here. Being a function-local static, the map
    // is built once, on the first call.
    static const std::map<std::string, std::vector<NfeTesteFilho>> l = {
        {"nfeProc", {{"NFe", 1, 1}, {"protNFe", 1, 1}}},
        {"NFe", {{"infNFe", 1, 1}, {"infNFeSupl", 0, 1}, {"Signature", 1, 1}}},
        {"infNFe", {{"ide", 1, 1}, {"emit", 1, 1}, {"avulsa", 0, 1}, {"dest", 0, 1}, {"retirada", 0, 1}, {"entrega", 0, 1}, {"autXML", 0, 10}, {"det", 1, 990}, {"total", 1, 1}, {"transp", 1, 1}, {"cobr", 0, 1}, {"pag", 1, 1}, {"infIntermed", 0, 1}, {"infAdic", 0, 1}, {"exporta", 0, 1}, {"compra", 0, 1}, {"cana", 0, 1}, {"infRespTec", 0, 1}}},
        {"ide", {{"cUF", 1, 1}, {"cNF", 1, 1}, {"natOp", 1, 1}, {"mod", 1, 1}, {"serie", 1, 1}, {"nNF", 1, 1}, {"dhEmi", 1, 1}, {"dhSaiEnt", 0, 1}, {"tpNF", 1, 1}, {"idDest", 1, 1}, {"cMunFG", 1, 1}, {"tpImp", 1, 1}, {"tpEmis", 1, 1}, {"cDV", 1, 1}, {"tpAmb", 1, 1}, {"finNFe", 1, 1}, {"indFinal", 1, 1}, {"indPres", 1, 1}, {"indIntermed", 0, 1}, {"procEmi", 1, 1}, {"verProc", 1, 1}, {"dhCont", 0, 1}, {"xJust", 0, 1}, {"NFref", 0, 500}}},
        {"emit", {{"CNPJ|CPF", 1, 1}, {"xNome", 1, 1}, {"xFant", 0, 1}, {"enderEmit", 1, 1}, {"IE", 1, 1}, {"IEST", 0, 1}, {"IM", 0, 1}, {"CNAE", 0, 1}, {"CRT", 1, 1}}},
        {"enderEmit", {{"xLgr", 1, 1}, {"nro", 1, 1}, {"xCpl", 0, 1}, {"xBairro", 1, 1}, {"cMun", 1, 1}, {"xMun", 1, 1}, {"UF", 1, 1}, {"CEP", 1, 1}, {"cPais", 0, 1}, {"xPais", 0, 1}, {"fone", 0, 1}}},
        {"dest", {{"CNPJ|CPF|idEstrangeiro", 1, 1}, {"xNome", 0, 1}, {"enderDest", 0, 1}, {"indIEDest", 1, 1}, {"IE", 0, 1}, {"ISUF", 0, 1}, {"IM", 0, 1}, {"email", 0, 1}}},
        {"enderDest", {{"xLgr", 1, 1}, {"nro", 1, 1}, {"xCpl", 0, 1}, {"xBairro", 1, 1}, {"cMun", 1, 1}, {"xMun", 1, 1}, {"UF", 1, 1}, {"CEP", 0, 1}, {"cPais", 0, 1}, {"xPais", 0, 1}, {"fone", 0, 1}}},
        {"det", {{"prod", 1, 1}, {"imposto", 1, 1}, {"impostoDevol", 0, 1}, {"infAdProd", 0, 1}}},
        {"prod", {{"cProd", 1, 1}, {"cEAN", 1, 1}, {"cBarra", 0, 1}, {"xProd", 1, 1}, {"NCM", 1, 1}, {"NVE", 0, 8}, {"CEST", 0, 1}, {"EXTIPI", 0, 1}, {"CFOP", 1, 1}, {"uCom", 1, 1}, {"qCom", 1, 1}, {"vUnCom", 1, 1}, {"vProd", 1, 1}, {"cEANTrib", 1, 1}, {"cBarraTrib", 0, 1}, {"uTrib", 1, 1}, {"qTrib", 1, 1}, {"vUnTrib", 1, 1}, {"vFrete", 0, 1}, {"vSeg", 0, 1}, {"vDesc", 0, 1}, {"vOutro", 0, 1}, {"indTot", 1, 1}}},
        {"imposto", {{"vTotTrib", 0, 1}, {"ICMS", 1, 1}, {"IPI", 0, 1}, {"II", 0, 1}, {"PIS", 1, 1}, {"COFINS", 1, 1}}},
        {"ICMS00", {{"orig", 1, 1}, {"CST", 1, 1}, {"modBC", 1, 1}, {"vBC", 1, 1}, {"pICMS", 1, 1}, {"vICMS", 1, 1}}},
        {"IPI", {{"CNPJProd", 0, 1}, {"cSelo", 0, 1}, {"qSelo", 0, 1}, {"cEnq", 1, 1}, {"IPITrib|IPINT", 1, 1}}},
        {"IPITrib", {{"CST", 1, 1}, {"vBC", 1, 1}, {"pIPI", 1, 1}, {"vIPI", 1, 1}}},
        {"PISAliq", {{"CST", 1, 1}, {"vBC", 1, 1}, {"pPIS", 1, 1}, {"vPIS", 1, 1}}},
        {"COFINSAliq", {{"CST", 1, 1}, {"vBC", 1, 1}, {"pCOFINS", 1, 1}, {"vCOFINS", 1, 1}}},
        {"total", {{"ICMSTot", 1, 1}, {"ISSQNtot", 0, 1}, {"retTrib", 0, 1}}},
        {"ICMSTot", {{"vBC", 1, 1}, {"vICMS", 1, 1}, {"vICMSDeson", 1, 1}, {"vFCPUFDest", 0, 1}, {"vICMSUFDest", 0, 1}, {"vICMSUFRemet", 0, 1}, {"vFCP", 1, 1}, {"vBCST", 1, 1}, {"vST", 1, 1}, {"vFCPST", 1, 1}, {"vFCPSTRet", 1, 1}, {"vProd", 1, 1}, {"vFrete", 1, 1}, {"vSeg", 1, 1}, {"vDesc", 1, 1}, {"vII", 1, 1}, {"vIPI", 1, 1}, {"vIPIDevol", 1, 1}, {"vPIS", 1, 1}, {"vCOFINS", 1, 1}, {"vOutro", 1, 1}, {"vNF", 1, 1}, {"vTotTrib", 0, 1}}},
        {"transp", {{"modFrete", 1, 1}, {"transporta", 0, 1}, {"retTransp", 0, 1}, {"veicTransp", 0, 1}, {"reboque", 0, 5}, {"vol", 0, 5000}}},
        {"vol", {{"qVol", 0, 1}, {"esp", 0, 1}, {"marca", 0, 1}, {"nVol", 0, 1}, {"pesoL", 0, 1}, {"pesoB", 0, 1}, {"lacres", 0, 5000}}},
        {"cobr", {{"fat", 0, 1}, {"dup", 0, 120}}},
        {"fat", {{"nFat", 0, 1}, {"vOrig", 0, 1}, {"vDesc", 0, 1}, {"vLiq", 0, 1}}},
        {"dup", {{"nDup", 0, 1}, {"dVenc", 0, 1}, {"vDup", 1, 1}}},
        {"pag", {{"detPag", 1, 100}, {"vTroco", 0, 1}}},
        {"detPag", {{"indPag", 0, 1}, {"tPag", 1, 1}, {"xPag", 0, 1}, {"vPag", 1, 1}, {"card", 0, 1}}},
        {"infAdic", {{"infAdFisco", 0, 1}, {"infCpl", 0, 1}, {"obsCont", 0, 10}, {"obsFisco", 0, 10}, {"procRef", 0, 100}}},
        {"protNFe", {{"infProt", 1, 1}, {"Signature", 0, 1}}},
        {"infProt", {{"tpAmb", 1, 1}, {"verAplic", 1, 1}, {"chNFe", 1, 1}, {"dhRecbto", 1, 1}, {"nProt", 0, 1}, {"digVal", 0, 1}, {"cStat", 1, 1}, {"xMotivo", 1, 1}, {"cMsg", 0, 1}, {"xMsg", 0, 1}}},
        {"ProcInutNFe", {{"inutNFe", 1, 1}, {"retInutNFe", 1, 1}}},
        {"inutNFe", {{"infInut", 1, 1}, {"Signature", 1, 1}}},
        {"retInutNFe", {{"infInut", 1, 1}, {"Signature", 0, 1}}},
    };
    return l;
}

// The inutNFe's and the retInutNFe's infInut differ: by parent.
const std::vector<NfeTesteFilho> kNfeTestePedidoInut = {{"tpAmb", 1, 1}, {"xServ", 1, 1}, {"cUF", 1, 1}, {"ano", 1, 1}, {"CNPJ|CPF", 1, 1}, {"mod", 1, 1}, {"serie", 1, 1}, {"nNFIni", 1, 1}, {"nNFFin", 1, 1}, {"xJust", 1, 1}};
// In the answer the year, taxpayer, model, series, numbers and protocol are optional, unlike in
// the request, where every field is required. Both lists apply to an element called infInut, so
// the parent decides which one is used.
const std::vector<NfeTesteFilho> kNfeTesteRetornoInut = {{"tpAmb", 1, 1}, {"verAplic", 1, 1}, {"cStat", 1, 1}, {"xMotivo", 1, 1}, {"cUF", 1, 1}, {"ano", 0, 1}, {"CNPJ|CPF", 0, 1}, {"mod", 0, 1}, {"serie", 0, 1}, {"nNFIni", 0, 1}, {"nNFFin", 0, 1}, {"dhRecbto", 1, 1}, {"nProt", 0, 1}};

// The event documents (procEventoNFe 1.00): the request's and the answer's infEvento differ
// by parent; detEvento as the cancellation's.
const std::vector<NfeTesteFilho> kNfeTestePedidoEvento = {{"cOrgao", 1, 1}, {"tpAmb", 1, 1}, {"CNPJ|CPF", 1, 1}, {"chNFe", 1, 1}, {"dhEvento", 1, 1}, {"tpEvento", 1, 1}, {"nSeqEvento", 1, 1}, {"verEvento", 1, 1}, {"detEvento", 1, 1}};
// The answer starts with tpAmb and verAplic and has cOrgao third, while the request starts with
// cOrgao. Checking one against the other's list would therefore report errors even for a
// well-formed document.
const std::vector<NfeTesteFilho> kNfeTesteRetornoEvento = {{"tpAmb", 1, 1}, {"verAplic", 1, 1}, {"cOrgao", 1, 1}, {"cStat", 1, 1}, {"xMotivo", 1, 1}, {"chNFe", 0, 1}, {"tpEvento", 0, 1}, {"xEvento", 0, 1}, {"nSeqEvento", 0, 1}, {"CNPJDest|CPFDest", 0, 1}, {"emailDest", 0, 1}, {"dhRegEvento", 1, 1}, {"nProt", 0, 1}};
// Looked up before nfeTesteLayout. Its detEvento is the cancellation's (protocol and
// justification), so a correction letter, whose detEvento has other children, must go through
// cceTesteVerificar instead. A Signature inside retEvento counts as an unexpected child under
// these rows.
const std::map<std::string, std::vector<NfeTesteFilho>> kNfeTesteEvento = {
    {"procEventoNFe", {{"evento", 1, 1}, {"retEvento", 1, 1}}},
    {"evento", {{"infEvento", 1, 1}, {"Signature", 1, 1}}},
    {"retEvento", {{"infEvento", 1, 1}}},
    {"detEvento", {{"descEvento", 1, 1}, {"nProt", 1, 1}, {"xJust", 1, 1}}},
};

// Keeps only element nodes, in document order. Line breaks, indentation and comments between
// elements are separate nodes for libxml2 and would otherwise be taken for children out of order,
// or make a leaf look like a group.
std::vector<xmlNodePtr> nfeTesteFilhos(xmlNodePtr n)
{
    std::vector<xmlNodePtr> r;
    for (xmlNodePtr c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            r.push_back(c);
    return r;
}

std::string nfeTesteNome(xmlNodePtr n)
{
    return reinterpret_cast<const char *>(n->name);
}

// Works for elements and for attribute nodes, which the signature check relies on when it reads
// URI and Algorithm. Entities come back resolved, so the tests compare with plain characters such
// as & and the angle brackets of the customer's name.
std::string nfeTesteTexto(xmlNodePtr n)
{
    // libxml2 returns a newly allocated copy that the caller has to release, so the text is moved
    // into a std::string before xmlFree. A null result becomes an empty string, which the walks
    // report as an empty leaf.
    xmlChar *t = xmlNodeGetContent(n);
    std::string s = t ? reinterpret_cast<const char *>(t) : "";
    xmlFree(t);
    return s;
}

// Walks the tree: every group of the layout has its children in order and in number; every
// leaf has text (the layout has no empty elements). Errors name the path.
void nfeTesteVerificar(xmlNodePtr n, const std::string &caminho, std::vector<std::string> &erros)
{
    const std::string nome = nfeTesteNome(n);
    // The walk stops here without descending: the signature's children are in another namespace
    // and have no rows, so going on would report each of them.
    if (nome == "Signature") {
        // The XML-DSig group: its own namespace and children, checked by nfeTesteAssinatura.
        if (!n->ns || std::string(reinterpret_cast<const char *>(n->ns->href)) != "http://www.w3.org/2000/09/xmldsig#")
            erros.push_back(caminho + ": fora do namespace da assinatura");
        return;
    }
    if (!n->ns || std::string(reinterpret_cast<const char *>(n->ns->href)) != "http://www.portalfiscal.inf.br/nfe")
        erros.push_back(caminho + ": fora do namespace da NF-e");
    const std::vector<xmlNodePtr> filhos = nfeTesteFilhos(n);
    // Stays null when the element has no row. What that means depends on the children: without any
    // it is taken for a leaf and must have text, with some it is either one of the exempted tax
    // groups or unknown.
    const std::vector<NfeTesteFilho> *regra = nullptr;
    // The same name occurs in the request and in the answer with different children, so the
    // parent's name selects the list. Anything whose parent is not inutNFe is held to the answer's
    // list; infEvento works the same way with evento.
    if (nome == "infInut")
        regra = nfeTesteNome(n->parent) == "inutNFe" ? &kNfeTestePedidoInut : &kNfeTesteRetornoInut;
    else if (nome == "infEvento")
        regra = nfeTesteNome(n->parent) == "evento" ? &kNfeTestePedidoEvento : &kNfeTesteRetornoEvento;
    else if (auto ev = kNfeTesteEvento.find(nome); ev != kNfeTesteEvento.end())
        regra = &ev->second;
    else if (auto it = nfeTesteLayout().find(nome); it != nfeTesteLayout().end())
        regra = &it->second;
    // An element that has a row but no child elements is an error even if it holds text, because a
    // row means the layout wants a group there. Only elements without a row are accepted as
    // leaves, and then the text must not be empty.
    if (filhos.empty()) {
        if (regra)
            erros.push_back(caminho + ": grupo sem filhos");
        else if (nfeTesteTexto(n).empty())
            erros.push_back(caminho + ": vazio");
        return;
    }
    if (regra) {
        // i is one cursor shared by all rows and never moves back, which is what enforces the
        // order. Take a dest with IE before indIEDest: the row indIEDest finds IE and reports it
        // missing, the row IE then consumes IE, and indIEDest is left over and reported as out of
        // order. One swap thus gives two messages.
        std::size_t i = 0;
        for (const NfeTesteFilho &f : *regra) {
            const QStringList nomes = QString::fromLatin1(f.nomes).split(QLatin1Char('|'));
            int n2 = 0;
            // Greedy: a row takes as many consecutive matching children as max allows, then the
            // next row continues from the same cursor. A repetition beyond max is not consumed, so
            // it blocks the rows after it and ends up as the unexpected element. For a choice such
            // as CNPJ|CPF the count covers both names together, so having both exceeds max 1.
            while (i < filhos.size() && nomes.contains(QString::fromStdString(nfeTesteNome(filhos[i]))) && n2 < f.max) {
                ++i;
                ++n2;
            }
            if (n2 < f.min)
                erros.push_back(caminho + ": falta " + f.nomes);
        }
        // Only the first child left over is named. Those after it may be correct in themselves and
        // be left simply because the cursor could not pass this one.
        if (i < filhos.size())
            erros.push_back(caminho + ": fora de ordem ou inesperado " + nfeTesteNome(filhos[i]));
    } else if (nome != "ICMS" && nome != "PIS" && nome != "COFINS" && nome.rfind("ICMS", 0) != 0 && nome.rfind("PIS", 0) != 0
               && nome.rfind("COFINS", 0) != 0 && nome != "IPINT") {
        // The ICMS, PIS and COFINS families and IPINT may appear in variants without a row, such
        // as ICMS20. For those the order of the children is not checked here, only the namespace
        // and that each leaf has text; the order in such variants is covered by the schema test at
        // the end.
        erros.push_back(caminho + ": grupo desconhecido");
    }
    // The children are visited even when this group already has errors, so one call gathers the
    // messages of the whole tree. The path grows by one name per level, which tells an infProt
    // error from one in infNFe.
    for (xmlNodePtr c : filhos)
        nfeTesteVerificar(c, caminho + "/" + nfeTesteNome(c), erros);
}

// A parsed file together with what the layout check said about it. The unique_ptr owns the libxml2
// tree and frees it with xmlFreeDoc, so nodes obtained from it are valid only while this object
// lives, and the object can be moved but not copied. doc is null when the file is absent or
// malformed; reading values needs a parsed document, hence the ASSERT on doc in the tests.
struct NfeTesteDoc {
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc{nullptr, xmlFreeDoc};
    std::vector<std::string> erros;

    xmlNodePtr raiz() const { return xmlDocGetRootElement(doc.get()); }
    // The text of the first element at this path of names below the root ("infNFe/ide/cNF").
    std::string valor(const std::string &caminho) const
    {
        // Goes down one level per name, taking the first child that matches, and does not try a
        // later sibling if the path fails further on. For an invoice with several items
        // "NFe/infNFe/det/prod/NCM" therefore reads the first item's. The root itself is not part
        // of the path: with nfeProc as root the path starts at NFe or protNFe.
        xmlNodePtr n = raiz();
        for (const QString &parte : QString::fromStdString(caminho).split(QLatin1Char('/'))) {
            xmlNodePtr achado = nullptr;
            for (xmlNodePtr c : nfeTesteFilhos(n))
                if (nfeTesteNome(c) == parte.toStdString()) {
                    achado = c;
                    break;
                }
            // A visible marker instead of an empty string keeps "the element is not there" apart
            // from "the element is empty" and shows up in the failed comparison.
            if (!achado)
                return "<ausente>";
            n = achado;
        }
        return nfeTesteTexto(n);
    }
    // Counts the nodes an XPath expression selects. XPath 1.0 has no default namespace, so an
    // expression has to write n: before each NF-e element name; without the prefix it would match
    // only elements in no namespace and return 0.
    int contar(const char *xpath) const
    {
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc.get());
        xmlXPathRegisterNs(ctx, BAD_CAST "n", BAD_CAST "http://www.portalfiscal.inf.br/nfe");
        // An expression that cannot be evaluated gives a null object and one that selects nothing
        // may have no node set; both count as 0. xmlXPathFreeObject accepts the null.
        xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST xpath, ctx);
        const int n = o && o->nodesetval ? o->nodesetval->nodeNr : 0;
        xmlXPathFreeObject(o);
        xmlXPathFreeContext(ctx);
        return n;
    }
    // The canonical form (inclusive C14N 1.0) of the first element so named, with its subtree.
    QByteArray canonico(const char *elemento) const
    {
        // Builds a node set and serialises just that set, so an element can be digested in the
        // place where it stands in the file. Every element that meets the condition brings its
        // subtree, so the name given must identify a single element of the document.
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc.get());
        // "pai/filho" names the element by its parent too.
        const QStringList partes = QString::fromLatin1(elemento).split(QLatin1Char('/'));
        // local-name() matches without binding a prefix, so the same code serves the NF-e elements
        // and SignedInfo of the signature. The parent's name is needed for infInut and infEvento:
        // the voiding file has one in inutNFe and one in retInutNFe, and with the plain name both
        // subtrees would enter the digest.
        std::string condicao = "local-name()='" + partes.last().toStdString() + "'";
        if (partes.size() == 2)
            condicao += " and local-name(..)='" + partes.first().toStdString() + "'";
        // C14N writes only what is in the set, so attributes and namespace nodes are listed beside
        // the ordinary nodes; leaving them out would drop Id, versao and the namespace
        // declarations. The namespace nodes include those inherited from ancestors, so the top
        // element is written with the declaration it has in scope even if the file declares it
        // further up. That is also what a signer digests for an inclusive C14N reference.
        const std::string xp = "(//. | //@* | //namespace::*)[ancestor-or-self::*[" + condicao + "]]";
        xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST xp.c_str(), ctx);
        xmlChar *saida = nullptr;
        // The null prefix list goes with the inclusive mode, and the 0 leaves XML comments out.
        // The return value is the length in bytes of saida, a buffer allocated by libxml2 that is
        // copied into the QByteArray before being freed.
        const int n = xmlC14NDocDumpMemory(doc.get(), o->nodesetval, XML_C14N_1_0, nullptr, 0, &saida);
        const QByteArray r(reinterpret_cast<const char *>(saida), n);
        xmlFree(saida);
        xmlXPathFreeObject(o);
        xmlXPathFreeContext(ctx);
        return r;
    }
    // Whether the enveloped signature holds: its reference names the signed element's Id and
    // carries its digest, and its value is RSA-SHA1 over the canonical SignedInfo with the key
    // of the certificate it carries, which must be the installation's (PEM).
    std::string assinatura(const char *elemento, const char *id, const QByteArray &certificadoPem) const
    {
        // Asks for exactly one match: with none, or with two signatures in the file, it returns
        // the marker, and the comparisons below then fail instead of reading an arbitrary one.
        auto texto = [&](const char *xpath) {
            xmlXPathContextPtr ctx = xmlXPathNewContext(doc.get());
            xmlXPathRegisterNs(ctx, BAD_CAST "ds", BAD_CAST "http://www.w3.org/2000/09/xmldsig#");
            xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST xpath, ctx);
            std::string r = o && o->nodesetval && o->nodesetval->nodeNr == 1 ? nfeTesteTexto(o->nodesetval->nodeTab[0]) : "<ausente>";
            xmlXPathFreeObject(o);
            xmlXPathFreeContext(ctx);
            return r;
        };
        // The checks return the first thing that is wrong, from cheap to expensive, and an empty
        // string means all hold. The reference is a same-document one: for the invoice it has to
        // be "#NFe" followed by the 44 digits of the key. A signature over any other element would
        // verify in itself but say nothing about this one.
        if (texto("//ds:Signature/ds:SignedInfo/ds:Reference/@URI") != std::string("#") + id)
            return "referência errada";
        if (texto("//ds:Signature/ds:SignedInfo/ds:SignatureMethod/@Algorithm") != "http://www.w3.org/2000/09/xmldsig#rsa-sha1")
            return "algoritmo errado";
        // The digest is computed again from the file being checked, so a change to the signed
        // element after signing is caught here, before the RSA step. The RSA value covers only
        // SignedInfo, and SignedInfo covers the element through this digest; both steps are
        // needed.
        if (QString::fromStdString(texto("//ds:Signature/ds:SignedInfo/ds:Reference/ds:DigestValue")) != resumo(elemento))
            return "resumo errado";
        // The certificate travels as base64 of its DER form without the PEM header and footer
        // lines. Qt's decoder skips characters outside the alphabet, so line breaks in the element
        // do no harm.
        const QByteArray der = QByteArray::fromBase64(QByteArray::fromStdString(texto("//ds:Signature/ds:KeyInfo/ds:X509Data/ds:X509Certificate")));
        BIO *bio = BIO_new_mem_buf(certificadoPem.constData(), int(certificadoPem.size()));
        X509 *instalacao = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        // d2i_X509 moves the pointer it is given past the bytes it has read, so it gets a separate
        // variable and der keeps its own address.
        const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
        X509 *levado = d2i_X509(nullptr, &p, long(der.size()));
        std::string erro;
        // X509_cmp gives 0 for equal certificates. Comparing with the installation's one matters
        // because the key used below comes from the file itself: without it, a document signed by
        // anyone with their own certificate would pass.
        if (!instalacao || !levado || X509_cmp(instalacao, levado) != 0) {
            erro = "certificado diferente do da instalação";
        } else {
            // What is signed is the canonical form of SignedInfo, not its bytes in the file, so it
            // goes through the same node-set routine as the digested element and gets the
            // namespace it inherits from Signature.
            const QByteArray assinado = canonico("SignedInfo");
            const QByteArray valor = QByteArray::fromBase64(QByteArray::fromStdString(texto("//ds:Signature/ds:SignatureValue")));
            EVP_MD_CTX *md = EVP_MD_CTX_new();
            // EVP_DigestVerify returns 1 only for a signature that matches; 0 is a mismatch and
            // negative values are errors, so the test is for 1 and not for non-zero.
            // X509_get0_pubkey lends the key without passing ownership, hence no EVP_PKEY_free.
            const bool ok = EVP_DigestVerifyInit(md, nullptr, EVP_sha1(), nullptr, X509_get0_pubkey(levado)) == 1
                            && EVP_DigestVerify(md, reinterpret_cast<const unsigned char *>(valor.constData()), size_t(valor.size()),
                                                reinterpret_cast<const unsigned char *>(assinado.constData()), size_t(assinado.size()))
                                   == 1;
            EVP_MD_CTX_free(md);
            if (!ok)
                erro = "assinatura não confere";
        }
        // Both certificates are released on either branch; X509_free accepts null, so a
        // certificate that could not be read needs no case of its own.
        X509_free(instalacao);
        X509_free(levado);
        return erro;
    }
    // The SHA-1 of the canonical form (inclusive C14N 1.0) of the element with this Id, in
    // base64: what an enveloped signature's DigestValue of that reference is.
    QString resumo(const char *elemento) const
    {
        // The digest is encoded from its 20 raw bytes, not from their hexadecimal form, which
        // gives 28 base64 characters. The name goes to canonico as it is, so "inutNFe/infInut"
        // works here too.
        return QString::fromLatin1(QCryptographicHash::hash(canonico(elemento), QCryptographicHash::Sha1).toBase64());
    }
};

// xmlsec1 (Debian xmlsec1) verifies the file's signature with the installation's certificate
// as the trusted one; a missing program fails the check.
std::string nfeTesteXmlsec(const QString &arquivo, const QByteArray &certificadoPem, const char *elemento)
{
    // The folder and the PEM in it vanish when the function returns, so xmlsec1 has to have ended
    // by then; waitForFinished below sees to that.
    QTemporaryDir pasta;
    const QString pem = pasta.filePath(QStringLiteral("instalacao.pem"));
    QFile f(pem);
    if (!f.open(QIODevice::WriteOnly) || f.write(certificadoPem) != certificadoPem.size())
        return "certificado não gravado";
    // Closing writes out what QFile still buffers. xmlsec1 is another process and could otherwise
    // find an incomplete certificate.
    f.close();
    QProcess xmlsec;
    // The two output streams are read as one text, so the success line is found whichever stream
    // it is printed on, and on a failure the returned message includes the error output.
    xmlsec.setProcessChannelMode(QProcess::MergedChannels);
    // Without a DTD, nothing in the file says that Id is an identifier attribute. --id-attr:Id
    // with the element's name tells xmlsec1 so; without it the reference "#..." would resolve to
    // no element and the check would fail for a good file.
    xmlsec.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), pem, QStringLiteral("--id-attr:Id"),
                                             QString::fromLatin1(elemento), arquivo});
    // False both when the program could not be started and when it runs for more than 60 seconds;
    // errorString tells which.
    if (!xmlsec.waitForFinished(60000))
        return "xmlsec1 não executou: " + xmlsec.errorString().toStdString();
    const QString saida = QString::fromUtf8(xmlsec.readAll());
    // An empty string stands for success, as in the other checks, so the tests can compare with ""
    // and print the program's own output when they fail. Both the exit code and the leading OK are
    // required.
    return xmlsec.exitCode() == 0 && saida.startsWith(QStringLiteral("OK")) ? std::string() : saida.toStdString();
}

// Parses a file and runs the layout check at once, leaving the messages in erros. A missing file
// is handled like a malformed one: doc stays null and erros has one entry, so a test that looks
// only at erros still fails.
NfeTesteDoc nfeTesteLer(const QString &arquivo)
{
    NfeTesteDoc d;
    // XML_PARSE_NONET keeps libxml2 from fetching anything over the network. The "UTF-8" argument
    // sets the encoding to read the file with, whatever its own declaration says.
    d.doc.reset(xmlReadFile(QFile::encodeName(arquivo).constData(), "UTF-8", XML_PARSE_NONET));
    if (!d.doc) {
        d.erros.push_back("XML mal formado ou ausente: " + arquivo.toStdString());
        return d;
    }
    nfeTesteVerificar(d.raiz(), nfeTesteNome(d.raiz()), d.erros);
    return d;
}

// ---- The fixture: company 1 (SP), invoice 101 of series 1 to a customer of another state,
// one item, issued 15/01/2024, awaiting authorisation.

QString nfeTesteFixture(const QString &pasta, const QString &cnpjCliente, const char *contingencia)
{
    // %1 is the XML folder, %2 the customer's document and %3 the contingency flag; the
    // three-argument arg fills them in one pass, so a percent sign in the path is not replaced
    // again. The amounts agree with each other: 2.5 x 1000 = 2500, ICMS 12% = 300, IPI 5% = 125,
    // total 2625, and two titles of 1312.50. The angle brackets, the ampersand, the accents and
    // the dotted NCM are there to exercise escaping and cleaning.
    return QStringLiteral(
               "INSERT INTO PG_Pais (ID_Pais, Nome_Pais, Codigo_Pais_BACEN) VALUES (55, 'Brasil', 1058);"
               "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Codigo_Estado_na_Uniao) VALUES (55, 35, 'SP', 35), (55, 41, 'PR', 41);"
               "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE) VALUES"
               " (55, 35, 3548708, 'São Bernardo do Campo', '3548708'), (55, 41, 4106902, 'Curitiba', '4106902');"
               "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, Inscricao_Estadual_Empresa,"
               " Endereco_Empresa, Numero_Empresa, Bairro_Empresa, ID_Pais, Codigo_Estado, ID_Municipio, CEP_Empresa)"
               " VALUES (1, 'Vandrelux Aços & Planos Ltda', 'Vandrelux', '12345678000195', '110042490114', 'Avenida das Indústrias', 1500,"
               " 'Distrito Industrial', 55, 35, 3548708, '09750000');"
               "INSERT INTO PG_Parametro (ID_Empresa, Emissao_de_NFe_em_Contingencia, Justificativa_Contingencia) VALUES (1, '%3',"
               " 'Serviço de autorização indisponível');"
               "INSERT INTO FA_Parametro (ID_Empresa, NFE_Path_Arquivos_XML) VALUES (1, '%1');"
               "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Inscricao_Estadual, Endereco, Numero, Bairro, CEP,"
               " ID_Pais, Codigo_Estado, ID_Municipio) VALUES (7, 1, 'Metalúrgica Sul <Ltda>', '%2', '9012345678', 'Rua XV', 10, 'Centro',"
               " '80020000', 55, 41, 4106902);"
               "INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) VALUES (3, 1, '7209.16.00');"
               "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Codigo_Classif_Fiscal) VALUES (11, 1, 3);"
               "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 4, '5101', 'S');"
               "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, ID_Status_Faturamento,"
               " ID_Responsavel_Frete, Qtde_Vol_Transportados, Especie_Vol_Transportados, Peso_Total_Liquido_NF_Fat, Peso_Total_Bruto_NF_Fat,"
               " ICMS_Base_Fat, ICMS_Valor_Total_Fat, Valor_Total_Mercadoria_Fat, IPI_Valor_Total_Fat, Valor_Total_NF_Fat)"
               " VALUES (1, 101, 1, 7, '2024-01-15 00:00:00', 6, 1, 1, 'BOBINA', 2.5, 2.6, 2500, 300, 2500, 125, 2625);"
               "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida, ID_Produto_Item_Fat,"
               " Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Aliquota_Item_Fat,"
               " IPI_Base_Item_Fat, IPI_Valor_Item_Fat, Codigo_IPI_CST, ICMS_Aliquota_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat,"
               " Codigo_ICMS_CST, PIS_Aliquota_Item_Fat, COFINS_Aliquota_Item_Fat, Codigo_PIS_COFINS_CST)"
               " VALUES (1, 101, 1, 4, 11, 'BOBINA LAMINADA A FRIO', 'TON', 2.5, 1000, 2500, 5, 2500, 125, '50', 12, 2500, 300, '00', 1.65, 7.6, '01');"
               "INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES (1, 101, 'Pedido 123 & entrega parcial');"
               "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, Data_Vencimento, Numero_Documento, Titulo_Valor)"
               " VALUES (1, 1, 7, 1, '2024-02-14', 101, 1312.50), (2, 1, 7, 1, '2024-03-15', 101, 1312.50);")
        .arg(pasta, cnpjCliente, QString::fromLatin1(contingencia));
}

// The clock is passed to every pass instead of being read, so time limits and dates come out the
// same on each run. It lies on the invoice's issue date; the other moments in the tests are
// offsets from it in seconds.
const QDateTime kNfeTesteAgora(QDate(2024, 1, 15), QTime(10, 30, 0));

// Turns a result into one string per row, the columns joined by "|", so a whole table state is
// compared in one line. A null is written as "~", which keeps it apart from an empty string. Tests
// that split a row again depend on no value containing "|"; they check the number of parts before
// indexing.
QStringList nfeTesteLinhas(ServerCore &core, const QString &sql)
{
    QStringList r;
    for (const vx::Row &row : core.database().query(sql).rows) {
        QStringList c;
        for (const vx::Value &v : row)
            c << (v.isNull() ? QStringLiteral("~") : v.toString());
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// Read as status|return code|emission type: an invoice just authorised in normal mode gives
// "2|100|1", one not yet answered has "~" in the middle.
const char *const kNfeTesteStatus = "SELECT ID_Status_Faturamento, NFE_Retorno_Codigo_Status, NFE_Tipo_de_Emissao FROM FA_Nota_Fiscal";
// Ordered by the event number, so the list also shows the sequence in which the events were
// numbered.
const char *const kNfeTesteEventos = "SELECT Tipo_Evento FROM FA_Nota_Fiscal_NFe_Evento ORDER BY ID_NFe_Evento";

// Checks the key in two ways: the fixed parts against a literal, and the check digit against this
// test's own computation, so an error in the server's mod 11 is not repeated in the expectation.
TEST(NFeServico, AccessKeyOfInvoice101HasTheLayoutsPartsAndCheckDigit)
{
    const QString chave = vx::server::NFe_Chave_Acesso(35, QDate(2024, 1, 15), QStringLiteral("12345678000195"), 1, 101, 1);
    ASSERT_EQ(chave.size(), 44);
    // The 35 characters are state 35, year and month 2401, the 14 digits of the CNPJ, model 55,
    // series 001, number 000000101 and emission type 1: 2 + 4 + 14 + 2 + 3 + 9 + 1. Eight digits
    // of numeric code and the check digit complete the 44.
    EXPECT_EQ(chave.left(35), QStringLiteral("35240112345678000195550010000001011"));
    // The numeric code must not simply repeat the invoice number padded to eight digits.
    EXPECT_NE(chave.mid(35, 8), QStringLiteral("00000101"));
    EXPECT_EQ(chave.right(1).toInt(), nfeTesteDV(chave.left(43).toStdString()));
    // A published example: the check digit of a key whose weighted sum leaves 0 or 1 is 0.
    for (int numero = 1; numero < 40; ++numero) {
        // Thirty-nine consecutive numbers change the digits and with them the weighted sum, so the
        // check digit is compared for many remainders and not just one. The last argument, 5, has
        // to reappear at index 34, the emission type's place.
        const QString k = vx::server::NFe_Chave_Acesso(41, QDate(2023, 12, 1), QStringLiteral("12345678000276"), 2, numero, 5);
        EXPECT_EQ(k.right(1).toInt(), nfeTesteDV(k.left(43).toStdString())) << k.toStdString();
        EXPECT_EQ(k.mid(34, 1), QStringLiteral("5"));
    }
}

// Follows one invoice through the whole service: database state, event, file, digest, signature,
// and then a repeated pass. The file is located through the key stored in the database, so a
// mismatch between the two already fails when it is read.
TEST(NFeServico, APassAuthorisesTheInvoiceWritesAValidFileAndASecondPassChangesNothing)
{
    vx::test::onEachBackend([](ServerCore &core) {
        QTemporaryDir pasta;
        core.applyDdl(nfeTesteFixture(pasta.path(), QStringLiteral("11222333000181"), "N"));
        const vx::server::NFe_Resultado_Passo p = vx::server::Processar_NFe(core, kNfeTesteAgora);
        EXPECT_EQ(p.autorizadas, 1);
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteStatus)), QStringList{QStringLiteral("2|100|1")});
        // The authorisation leaves exactly one event, type 110100. The comparison is with the
        // whole list, so an extra event would fail as well.
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteEventos)), QStringList{QStringLiteral("110100")});
        // The order of the columns fixes the indexes used below: c[0] key, c[1] protocol, c[2]
        // digest, c[3] description of the answer.
        const QStringList linha = nfeTesteLinhas(core, QStringLiteral("SELECT Chave_Acesso_NFE, NFE_Numero_Protocolo_Autoriz, NFE_Digito_Validacao, "
                                                                      "NFE_Retorno_Descr_Status FROM FA_Nota_Fiscal"));
        const QStringList c = linha.value(0).split(QLatin1Char('|'));
        ASSERT_EQ(c.size(), 4);
        EXPECT_EQ(c[3], QStringLiteral("Autorizado o uso da NF-e"));
        // The protocol is stored twice, on the invoice and on its event, and further down it is
        // compared with nProt in the file; all three have to be the same number.
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT Numero_Protocolo FROM FA_Nota_Fiscal_NFe_Evento")), QStringList{c[1]});
        const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("Autorizadas/%1-nfe-auth.xml").arg(c[0]));
        const NfeTesteDoc d = nfeTesteLer(arquivo);
        EXPECT_TRUE(d.erros.empty()) << (d.erros.empty() ? std::string() : d.erros.front());
        ASSERT_TRUE(d.doc);
        const std::string chave = c[0].toStdString();
        EXPECT_EQ(chave.substr(0, 35), "35240112345678000195550010000001011");
        EXPECT_EQ(chave.back() - '0', nfeTesteDV(chave.substr(0, 43)));
        EXPECT_EQ(d.valor("protNFe/infProt/chNFe"), chave);
        EXPECT_EQ(d.valor("protNFe/infProt/cStat"), "100");
        EXPECT_EQ(d.valor("protNFe/infProt/nProt"), c[1].toStdString());
        EXPECT_EQ(d.contar("//n:infNFe[@Id='NFe" + QByteArray::fromStdString(chave) + "'][@versao='4.00']"), 1);
        EXPECT_EQ(d.valor("NFe/infNFe/ide/cNF"), chave.substr(35, 8));
        EXPECT_EQ(d.valor("NFe/infNFe/ide/cDV"), chave.substr(43, 1));
        // 2 marks an operation between states: the company is in SP and the customer in PR. The
        // CFOP checked below follows from the same fact.
        EXPECT_EQ(d.valor("NFe/infNFe/ide/idDest"), "2");
        // The classification is stored as '7209.16.00'; the file has to carry its eight digits
        // without the dots.
        EXPECT_EQ(d.valor("NFe/infNFe/det/prod/NCM"), "72091600");
        // The fixture registers 5101, the code for a sale inside the state. As the customer is in
        // another state, the file must have the same operation with 6 as the first digit.
        EXPECT_EQ(d.valor("NFe/infNFe/det/prod/CFOP"), "6101");
        EXPECT_EQ(d.valor("NFe/infNFe/dest/xNome"), "Metalúrgica Sul <Ltda>");
        EXPECT_EQ(d.valor("NFe/infNFe/total/ICMSTot/vNF"), "2625.00");
        // The invoice row has no PIS total, so this one has to be derived from the item: 1.65% of
        // 2500 is 41.25.
        EXPECT_EQ(d.valor("NFe/infNFe/total/ICMSTot/vPIS"), "41.25");
        EXPECT_EQ(d.contar("//n:cobr/n:dup"), 2);
        EXPECT_EQ(d.valor("NFe/infNFe/infAdic/infCpl"), "Pedido 123 & entrega parcial");
        // The digest is that of the canonical infNFe, in the protocol and on the invoice.
        EXPECT_EQ(QString::fromStdString(d.valor("protNFe/infProt/digVal")), d.resumo("infNFe"));
        EXPECT_EQ(c[2], d.resumo("infNFe"));
        // The test loads no certificate of its own. It reads the one kept in the server's
        // configuration table and demands that the file carry that same one.
        const QByteArray certificado =
            core.database().query(QStringLiteral("SELECT Valor FROM VX_Configuracao_Servidor WHERE Chave = 'NFe_Certificado_PEM'")).rows.at(0).at(0).toString().toLatin1();
        EXPECT_EQ(d.assinatura("infNFe", ("NFe" + chave).c_str(), certificado), "");
        EXPECT_EQ(nfeTesteXmlsec(arquivo, certificado, "infNFe"), "");

        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A minute later the invoice is already in status 2, so the pass has nothing to pick up.
        // The bytes were read before it; a file written again, with another time or signature,
        // would differ from them.
        const vx::server::NFe_Resultado_Passo segundo = vx::server::Processar_NFe(core, kNfeTesteAgora.addSecs(60));
        EXPECT_EQ(segundo.autorizadas + segundo.rejeitadas + segundo.denegadas, 0);
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteEventos)), QStringList{QStringLiteral("110100")});
        // Closed and opened again so that the content is read from the start and from the file now
        // at that path, even if the pass had replaced it by a new one.
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
    });
}

// Each case changes one thing in the valid fixture, so the expected code can be put down to that
// change. The refusals must leave the invoice, its single event and the absence of a file all
// consistent with each other.
TEST(NFeServico, TheAuthoritysRulesInOrder)
{
    // antes is SQL run after the fixture and before the pass; irregular, when not empty, is a
    // document to put on the irregular list. status and eventos are the texts nfeTesteLinhas
    // should give after the pass, with the events joined by commas.
    struct Caso {
        const char *nome, *cnpj, *contingencia, *irregular, *antes;
        const char *status, *eventos;
    };
    // 11222333000180 differs from the valid 11222333000181 only in its last check digit. '7209.16'
    // leaves six digits once the dot is gone. The irregular customer is not an ordinary rejection:
    // status 8 and event 110101 instead of 7 and 999999. In contingency the invoice stays in
    // status 6 with emission type 5, without an answer or an event.
    const Caso casos[] = {
        {"destinatário com dígito errado", "11222333000180", "N", "", "", "7|208|1", "999999"},
        {"NCM sem 8 dígitos", "11222333000181", "N", "", "UPDATE PG_Classificacao_Fiscal SET Classificacao_Fiscal = '7209.16';", "7|778|1",
         "999999"},
        {"destinatário irregular", "11222333000181", "N", "11222333000181", "", "8|302|1", "110101"},
        {"contingência", "11222333000181", "S", "", "", "6|~|5", ""},
    };
    vx::test::onEachBackend([&](ServerCore &core) {
        for (const Caso &k : casos) {
            SCOPED_TRACE(k.nome);
            QTemporaryDir pasta;
            // All cases run on the same database, and the fixture inserts the same keys each time,
            // so its tables are emptied first. The order inside the script matters: deletes,
            // fixture, then the case's own update, which needs the fixture's rows to exist.
            core.applyDdl(QStringLiteral("DELETE FROM FA_Nota_Fiscal; DELETE FROM FA_Nota_Fiscal_Item; DELETE FROM FA_Nota_Fiscal_Texto;"
                                         "DELETE FROM FA_Nota_Fiscal_NFe_Evento; DELETE FROM FI_Titulo; DELETE FROM PG_Pais; DELETE FROM PG_Estado;"
                                         "DELETE FROM PG_Municipio; DELETE FROM PG_Empresa; DELETE FROM PG_Parametro; DELETE FROM FA_Parametro;"
                                         "DELETE FROM PG_Terceiro; DELETE FROM PG_Classificacao_Fiscal; DELETE FROM CE_Produto;"
                                         "DELETE FROM PG_Entrada_Saida; DELETE FROM VX_NFe_Irregular;")
                          + nfeTesteFixture(pasta.path(), QString::fromLatin1(k.cnpj), k.contingencia) + QString::fromLatin1(k.antes)
                          + (*k.irregular ? QStringLiteral("INSERT INTO VX_NFe_Irregular (CNPJ_CPF) VALUES ('%1');").arg(QString::fromLatin1(k.irregular))
                                          : QString()));
            vx::server::Processar_NFe(core, kNfeTesteAgora);
            EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteStatus)), QStringList{QString::fromLatin1(k.status)});
            EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteEventos)).join(QLatin1Char(',')), QString::fromLatin1(k.eventos));
            // Nothing has been authorised at this point in any of the cases, so not even the
            // folder may have been created.
            EXPECT_FALSE(QDir(pasta.path()).exists(QStringLiteral("Autorizadas")));
            const QString chave = nfeTesteLinhas(core, QStringLiteral("SELECT Chave_Acesso_NFE FROM FA_Nota_Fiscal")).value(0);
            // The key is stored also for a refused invoice. Its character at index 34 shows the
            // emission type, 5 in contingency and 1 otherwise, matching the type in the status
            // row.
            EXPECT_EQ(chave.mid(34, 1), k.contingencia == QLatin1String("S") ? QStringLiteral("5") : QStringLiteral("1"));
            if (k.contingencia == QLatin1String("S")) {
                // Back to normal: the NF-e issued in contingency is authorised with its key.
                core.applyDdl(QStringLiteral("UPDATE PG_Parametro SET Emissao_de_NFe_em_Contingencia = 'N';"));
                // The flag is now 'N', but the invoice keeps emission type 5 and the key it was
                // issued with. A key generated anew with type 1 would no longer be the one under
                // which the document was issued.
                vx::server::Processar_NFe(core, kNfeTesteAgora.addSecs(600));
                EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteStatus)), QStringList{QStringLiteral("2|100|5")});
                EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT Chave_Acesso_NFE FROM FA_Nota_Fiscal")).value(0), chave);
                const NfeTesteDoc d = nfeTesteLer(QDir(pasta.path()).filePath(QStringLiteral("Autorizadas/%1-nfe-auth.xml").arg(chave)));
                EXPECT_TRUE(d.erros.empty()) << (d.erros.empty() ? std::string() : d.erros.front());
                EXPECT_EQ(d.valor("NFe/infNFe/ide/tpEmis"), "5");
                // A contingency document has to carry its justification, taken from the company's
                // parameters. size() counts bytes and the text has accents, but the fixture's
                // sentence is well above 15 characters anyway.
                EXPECT_GE(d.valor("NFe/infNFe/ide/xJust").size(), 15u);
            }
        }
    });
}

// One pass gets four requests that differ in what decides the answer, so it also shows that a
// refused request does not stop the others.
TEST(NFeServico, VoidingsAreHomologatedOrRejected)
{
    vx::test::onEachBackend([](ServerCore &core) {
        QTemporaryDir pasta;
        // Number 150 is a good request; 151 has a reason of five characters; 101 is the number of
        // the fixture's own invoice; 152 is still in status 1 and must not be sent. Hence one
        // homologated, two rejected and one untouched below.
        core.applyDdl(nfeTesteFixture(pasta.path(), QStringLiteral("11222333000181"), "N")
                      + QStringLiteral("INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_NF_Inutilizacao,"
                                       " Motivo_Solicitacao_Inutilizacao, Data_Inclusao) VALUES"
                                       " (1, 150, 1, 2, 'Numeração pulada por falha do sistema', '2024-01-20 08:00:00'),"
                                       " (1, 151, 1, 2, 'Pulou', '2024-01-20 08:00:00'),"
                                       " (1, 101, 1, 2, 'Número usado por uma nota fiscal', '2024-01-20 08:00:00'),"
                                       " (1, 152, 1, 1, 'Ainda registrada, não vai', '2024-01-20 08:00:00');"));
        const vx::server::NFe_Resultado_Passo p = vx::server::Processar_NFe(core, kNfeTesteAgora);
        EXPECT_EQ(p.inutilizacoes_homologadas, 1);
        EXPECT_EQ(p.inutilizacoes_rejeitadas, 2);
        // Homologated requests end in status 3 with code 102, rejected ones in status 4 with their
        // own code: 241 for the number in use and 225 for the short reason. The "~" of 152 shows
        // that the pass wrote no answer to it.
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT ID_Nota_Fiscal, ID_Status_NF_Inutilizacao, NFE_Retorno_Codigo_Status "
                                                      "FROM FA_Nota_Fiscal_Inutilizacao ORDER BY ID_Nota_Fiscal")),
                  (QStringList{QStringLiteral("101|4|241"), QStringLiteral("150|3|102"), QStringLiteral("151|4|225"), QStringLiteral("152|1|~")}));
        const QStringList c = nfeTesteLinhas(core, QStringLiteral("SELECT NFE_Chave_Acesso, NFE_Numero_Protocolo_Autoriz, NFE_Retorno_Descr_Status "
                                                                  "FROM FA_Nota_Fiscal_Inutilizacao WHERE ID_Nota_Fiscal = 150"))
                                  .value(0)
                                  .split(QLatin1Char('|'));
        ASSERT_EQ(c.size(), 3);
        // The voiding's identifier has 41 digits: state 35, year 24, CNPJ, model 55, series 001,
        // then the first and the last number of the range in nine digits each. For a single number
        // these are equal, 000000150 twice.
        EXPECT_EQ(c[0], QStringLiteral("35241234567800019555001000000150000000150"));
        EXPECT_EQ(c[2], QStringLiteral("Inutilização de número homologado"));
        const QStringList arquivos = QDir(pasta.path() + QStringLiteral("/Inutilizadas")).entryList(QDir::Files);
        // The list is compared as a whole, so it also proves that the two rejected requests left
        // no file.
        ASSERT_EQ(arquivos, QStringList{c[0] + QStringLiteral("-procInutNFe.xml")});
        const NfeTesteDoc d = nfeTesteLer(pasta.path() + QStringLiteral("/Inutilizadas/") + arquivos[0]);
        EXPECT_TRUE(d.erros.empty()) << (d.erros.empty() ? std::string() : d.erros.front());
        ASSERT_TRUE(d.doc);
        EXPECT_EQ(d.contar("/n:ProcInutNFe/n:inutNFe/n:infInut[@Id='ID" + c[0].toLatin1() + "']"), 1);
        EXPECT_EQ(d.valor("inutNFe/infInut/xJust"), "Numeração pulada por falha do sistema");
        EXPECT_EQ(d.valor("retInutNFe/infInut/cStat"), "102");
        EXPECT_EQ(d.valor("retInutNFe/infInut/nProt"), c[1].toStdString());
        EXPECT_EQ(d.valor("inutNFe/infInut/nNFIni"), "150");
        EXPECT_EQ(c[1].isEmpty(), false);
        // The digest kept on the row is that of the request's infInut. The parent has to be given
        // because the answer in the same file has an infInut too.
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT NFE_Digito_Validacao FROM FA_Nota_Fiscal_Inutilizacao WHERE ID_Nota_Fiscal = 150")),
                  QStringList{d.resumo("inutNFe/infInut")});
        const QByteArray certificado =
            core.database().query(QStringLiteral("SELECT Valor FROM VX_Configuracao_Servidor WHERE Chave = 'NFe_Certificado_PEM'")).rows.at(0).at(0).toString().toLatin1();
        EXPECT_EQ(d.assinatura("inutNFe/infInut", ("ID" + c[0]).toStdString().c_str(), certificado), "");
        EXPECT_EQ(nfeTesteXmlsec(pasta.path() + QStringLiteral("/Inutilizadas/") + arquivos[0], certificado, "infInut"), "");
    });
}

} // namespace

namespace {

// Sends single changes through the register's apply, the route a client uses, and checks which are
// accepted. Status and answer may not be changed by that route, and a request past status 1 can be
// neither edited nor deleted.
TEST(NFeServico, TheVoidingRegistersApplyKeepsStatusAndAnswerToTheServer)
{
    using vx::DeltaAction;
    using vx::NamedValues;
    using vx::Value;
    // The two columns that identify a request. They go into the delta's key part, separate from
    // the new values.
    auto chave = [](int numero) {
        return NamedValues{{QStringLiteral("ID_Serie"), Value(1)}, {QStringLiteral("ID_Nota_Fiscal"), Value(numero)}};
    };
    const QString motivo = QStringLiteral("Motivo_Solicitacao_Inutilizacao");
    const QString soServidor = QStringLiteral("O Status e os dados da NF-e da Inutilização são gravados somente pelo servidor.");
    struct Caso {
        const char *nome;
        vx::DeltaRow delta;
        QString erro; // empty: accepted
    };
    // The cases run in this order on one database. 150 is in status 1 and 151 in status 2; the
    // accepted deletion of 150 comes last because the earlier cases still need that row.
    const Caso casos[] = {
        {"reason of a recorded request", {DeltaAction::Update, chave(150), {{motivo, Value("Outro motivo bem explicado")}}}, QString()},
        {"reason of a finalised request", {DeltaAction::Update, chave(151), {{motivo, Value("Outro motivo")}}}, QStringLiteral("Status Atual não permite alteração")},
        {"delete of a finalised request", {DeltaAction::Delete, chave(151), {}}, QStringLiteral("Status Atual não permite a exclusão")},
        {"status by the apply", {DeltaAction::Update, chave(150), {{QStringLiteral("ID_Status_NF_Inutilizacao"), Value(2)}}}, soServidor},
        {"answer by the apply", {DeltaAction::Update, chave(150), {{QStringLiteral("NFE_Retorno_Codigo_Status"), Value("102")}}}, soServidor},
        {"insert already homologated",
         {DeltaAction::Insert, {}, {{QStringLiteral("ID_Serie"), Value(1)}, {QStringLiteral("ID_Nota_Fiscal"), Value(160)}, {QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Status_NF_Inutilizacao"), Value(3)}}},
         soServidor},
        {"delete of a recorded request", {DeltaAction::Delete, chave(150), {}}, QString()},
    };
    vx::test::onEachBackend([&](ServerCore &core) {
        core.applyDdl(QStringLiteral("INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_NF_Inutilizacao,"
                                     " Motivo_Solicitacao_Inutilizacao) VALUES (1, 150, 1, 1, 'Numeração pulada'), (1, 151, 1, 2, 'Numeração pulada');"));
        for (const Caso &k : casos) {
            SCOPED_TRACE(k.nome);
            const vx::ApplyResult r = core.apply(vx::ApplyRequest{QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Inutilizacao"), 0, {k.delta}});
            if (k.erro.isEmpty()) {
                EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? std::string() : r.errors[0].message.toStdString());
            } else {
                // Asserted, not just expected, since the next line reads the first error and must
                // not do so on an empty list.
                ASSERT_EQ(r.errors.size(), 1u);
                EXPECT_TRUE(r.errors[0].message.contains(k.erro)) << r.errors[0].message.toStdString();
            }
        }
        // Only 151 is left, with its status and without an answer: 150 was deleted by the last
        // case and the insert of 160 was refused, so neither may appear.
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT ID_Nota_Fiscal, ID_Status_NF_Inutilizacao, COALESCE(NFE_Retorno_Codigo_Status, '~') "
                                                      "FROM FA_Nota_Fiscal_Inutilizacao ORDER BY ID_Nota_Fiscal")),
                  QStringList{QStringLiteral("151|2|~")});
    });
}

} // namespace

// ---- NF-e correction letters

namespace {

// The correction event's layout (procEventoNFe of the CC-e, version 1.00): children in order.
const std::map<std::string, std::vector<NfeTesteFilho>> &cceTesteLayout()
{
    // Here infEvento has its parent in the key, "evento/infEvento" or "retEvento/infEvento", so
    // one map covers request and answer. It differs from the cancellation's rows in detEvento,
    // which carries the correction and the conditions of use, and in retEvento, which may have a
    // Signature.
    static const std::map<std::string, std::vector<NfeTesteFilho>> l = {
        {"procEventoNFe", {{"evento", 1, 1}, {"retEvento", 1, 1}}},
        {"evento", {{"infEvento", 1, 1}, {"Signature", 1, 1}}},
        {"evento/infEvento", {{"cOrgao", 1, 1}, {"tpAmb", 1, 1}, {"CNPJ|CPF", 1, 1}, {"chNFe", 1, 1}, {"dhEvento", 1, 1}, {"tpEvento", 1, 1}, {"nSeqEvento", 1, 1}, {"verEvento", 1, 1}, {"detEvento", 1, 1}}},
        {"detEvento", {{"descEvento", 1, 1}, {"xCorrecao", 1, 1}, {"xCondUso", 1, 1}}},
        {"retEvento", {{"infEvento", 1, 1}, {"Signature", 0, 1}}},
        {"retEvento/infEvento", {{"tpAmb", 1, 1}, {"verAplic", 1, 1}, {"cOrgao", 1, 1}, {"cStat", 1, 1}, {"xMotivo", 1, 1}, {"chNFe", 0, 1}, {"tpEvento", 0, 1}, {"xEvento", 0, 1}, {"nSeqEvento", 0, 1}, {"CNPJDest|CPFDest", 0, 1}, {"emailDest", 0, 1}, {"dhRegEvento", 1, 1}, {"nProt", 0, 1}}},
    };
    return l;
}

// The published text of xCondUso (the layout's only admitted value), written out here.
const std::string kCceTesteCondUso =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e pode ser utilizada "
    "para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao esteja relacionado com: I - as variaveis "
    "que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da "
    "prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de "
    "saida.";

// The same walk as nfeTesteVerificar, over the correction letter's rows. It is stricter about
// elements without a row: any of them that has children is an error, since an event contains no
// tax groups to exempt.
void cceTesteVerificar(xmlNodePtr n, const std::string &caminho, std::vector<std::string> &erros)
{
    const std::string nome = nfeTesteNome(n);
    if (nome == "Signature")
        return; // checked by the signature's own checks
    if (!n->ns || std::string(reinterpret_cast<const char *>(n->ns->href)) != "http://www.portalfiscal.inf.br/nfe")
        erros.push_back(caminho + ": fora do namespace da NF-e");
    const std::vector<xmlNodePtr> filhos = nfeTesteFilhos(n);
    // Only infEvento needs the parent's name in the lookup; the other names mean the same wherever
    // they occur in this document.
    auto it = cceTesteLayout().find(nome == "infEvento" ? nfeTesteNome(n->parent) + "/" + nome : nome);
    if (it == cceTesteLayout().end()) {
        if (!filhos.empty())
            erros.push_back(caminho + ": grupo desconhecido");
        else if (nfeTesteTexto(n).empty())
            erros.push_back(caminho + ": vazio");
        return;
    }
    // One cursor moves forward over the children as each row takes its matches, so a child out of
    // order is never consumed and remains at the end. A group present but empty gets one message
    // for each required child, because every such row counts 0.
    std::size_t i = 0;
    for (const NfeTesteFilho &f : it->second) {
        const QStringList nomes = QString::fromLatin1(f.nomes).split(QLatin1Char('|'));
        int k = 0;
        while (i < filhos.size() && nomes.contains(QString::fromStdString(nfeTesteNome(filhos[i]))) && k < f.max) {
            ++i;
            ++k;
        }
        if (k < f.min)
            erros.push_back(caminho + ": falta " + f.nomes);
    }
    if (i < filhos.size())
        erros.push_back(caminho + ": fora de ordem ou inesperado " + nfeTesteNome(filhos[i]));
    for (xmlNodePtr c : filhos)
        cceTesteVerificar(c, caminho + "/" + nfeTesteNome(c), erros);
}

// Invoice 101 authorised with key K, its authorisation event, and letters 1 (registered, with
// its event 2) and 2 (approved, to be sent).
const QString kCceTesteChave = QStringLiteral("35240112345678000195550010000001011000001010");

QString cceTesteFixture(const QString &pasta)
{
    // The company's own row is not loaded here, only its parameter with the folder; the CNPJ and
    // state code expected in the event are those contained in the key. Invoice 102 has no key and
    // is not authorised. Letter 2 has an ampersand and angle brackets in its text, to be escaped
    // in the file.
    return QStringLiteral("INSERT INTO FA_Parametro (ID_Empresa, NFE_Path_Arquivos_XML) VALUES (1, '%1');"
                          "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Chave_Acesso_NFE)"
                          " VALUES (1, 101, 1, 2, '%2'), (1, 102, 1, 1, NULL);"
                          "INSERT INTO FA_Nota_Fiscal_NFe_Evento (ID_Serie, ID_Nota_Fiscal, ID_NFe_Evento, Tipo_Evento) VALUES"
                          " (1, 101, 1, '110100'), (1, 101, 2, '110110');"
                          "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Inclusao,"
                          " ID_Status_Carta_Correcao, ID_Resp_Aprovacao, Descricao_Carta_Correcao, ID_NFe_Evento) VALUES"
                          " (1, 101, 1, 3, 3, 7, 'Primeira correcao ja registrada', 2),"
                          " (1, 101, 2, 3, 2, 7, 'Razao social errada & numero <12>', NULL);")
        .arg(pasta, kCceTesteChave);
}

// Starts from letters in two states to show that the pass takes the approved one and leaves the
// registered one alone, and that numbering continues after what is already there.
TEST(NFeCartaCorrecao, APassRegistersTheApprovedLetterWithAValidSignedEventFile)
{
    vx::test::onEachBackend([](ServerCore &core) {
        QTemporaryDir pasta;
        core.applyDdl(cceTesteFixture(pasta.path()));
        const vx::server::NFe_Resultado_Passo p = vx::server::Processar_NFe(core, kNfeTesteAgora);
        EXPECT_EQ(p.cartas_correcao, 1);
        // Letter 2 goes from status 2 to 3 and now points to event 3, the next after the invoice's
        // events 1 and 2. Letter 1 keeps its nulls, which proves that its row was not written
        // again.
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT ID_Carta_Correcao, ID_Status_Carta_Correcao, ID_Serie_NFe_Evento, "
                                                      "ID_Nota_Fiscal_NFe_Evento, ID_NFe_Evento, Tipo_Evento FROM FA_Nota_Fiscal_Carta_Correcao "
                                                      "ORDER BY ID_Carta_Correcao")),
                  (QStringList{QStringLiteral("1|3|~|~|2|~"), QStringLiteral("2|3|1|101|3|110110")}));
        const QStringList ev = nfeTesteLinhas(core, QStringLiteral("SELECT Tipo_Evento, Numero_Protocolo, Descricao_Evento "
                                                                   "FROM FA_Nota_Fiscal_NFe_Evento WHERE ID_NFe_Evento = 3"));
        ASSERT_EQ(ev.size(), 1);
        const QStringList e = ev[0].split(QLatin1Char('|'));
        EXPECT_EQ(e[0], QStringLiteral("110110"));
        EXPECT_EQ(e[2], QStringLiteral("Carta de Correção registrada"));

        // The second 110110 event of the invoice: sequence 2.
        const QString id = QStringLiteral("ID110110") + kCceTesteChave + QStringLiteral("02");
        // The file name is the identifier without its leading "ID". The sequence counts the
        // invoice's events of type 110110 only: the authorisation, 110100, is not included, so
        // this is 02 although the event's number in the table is 3.
        const QString arquivo = pasta.path() + QStringLiteral("/Eventos/") + id.mid(2) + QStringLiteral("-procEventoNFe.xml");
        NfeTesteDoc d;
        // Loaded directly and not with nfeTesteLer, because that one checks against the
        // cancellation's detEvento and would report the letter's fields as errors.
        d.doc.reset(xmlReadFile(QFile::encodeName(arquivo).constData(), "UTF-8", XML_PARSE_NONET));
        ASSERT_TRUE(d.doc) << arquivo.toStdString();
        cceTesteVerificar(d.raiz(), nfeTesteNome(d.raiz()), d.erros);
        EXPECT_TRUE(d.erros.empty()) << (d.erros.empty() ? std::string() : d.erros.front());
        EXPECT_EQ(d.contar(("/n:procEventoNFe/n:evento/n:infEvento[@Id='" + id.toStdString() + "']").c_str()), 1);
        // Inside the element the sequence is written without padding, "2", while the identifier
        // has it in two digits, "02".
        EXPECT_EQ(d.valor("evento/infEvento/nSeqEvento"), "2");
        // This value and the state code below are already in the invoice's key: its first two
        // digits are the state, 35, and the CNPJ is the 14 digits that follow year and month.
        EXPECT_EQ(d.valor("evento/infEvento/CNPJ"), "12345678000195");
        EXPECT_EQ(d.valor("evento/infEvento/cOrgao"), "35");
        EXPECT_EQ(d.valor("evento/infEvento/detEvento/xCorrecao"), "Razao social errada & numero <12>");
        EXPECT_EQ(d.valor("evento/infEvento/detEvento/xCondUso"), kCceTesteCondUso);
        EXPECT_EQ(d.valor("retEvento/infEvento/cStat"), "135");
        EXPECT_EQ(d.valor("retEvento/infEvento/nProt"), e[1].toStdString());
        const QByteArray certificado =
            core.database().query(QStringLiteral("SELECT Valor FROM VX_Configuracao_Servidor WHERE Chave = 'NFe_Certificado_PEM'")).rows.at(0).at(0).toString().toLatin1();
        EXPECT_EQ(d.assinatura("evento/infEvento", id.toStdString().c_str(), certificado), "");
        EXPECT_EQ(nfeTesteXmlsec(arquivo, certificado, "infEvento"), "");

        // A second pass has nothing to send.
        EXPECT_EQ(vx::server::Processar_NFe(core, kNfeTesteAgora).cartas_correcao, 0);
    });
}

// The letter has writer 3 and approver 7. The table tries a transition with the right person and
// then with the other one; the answer and the stored status are both checked, so a refusal that
// still changed the row would be noticed.
TEST(NFeCartaCorrecao, OnlyTheLettersWriterAndApproverChangeItsStatus)
{
    // status is set before the call, novo is the status requested by usuario, resposta a text the
    // answer must contain, and depois the status expected in the table. For a refusal depois
    // equals status.
    struct Caso {
        int status, novo, usuario;
        const char *resposta;
        int depois;
    };
    const char *ok = "<alterar_status_fa_carta_correcao><ok>S</ok></alterar_status_fa_carta_correcao>";
    const Caso casos[] = {
        {1, 4, 3, ok, 4},
        {1, 4, 7, "Somente o responsável pela Carta de Correção pode finalizá-la.", 1},
        {4, 2, 7, ok, 2},
        {4, 2, 3, "Somente o responsável pela aprovação pode aprovar, reprovar ou devolver a Carta de Correção.", 4},
        {4, 5, 3, "Somente o responsável pela aprovação pode aprovar, reprovar ou devolver a Carta de Correção.", 4},
    };
    vx::test::onEachBackend([&](ServerCore &core) {
        core.applyDdl(QStringLiteral("INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, 2);"
                                     "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Inclusao,"
                                     " ID_Status_Carta_Correcao, ID_Resp_Aprovacao) VALUES (1, 101, 1, 3, 1, 7);"));
        for (const Caso &k : casos) {
            SCOPED_TRACE(std::to_string(k.status) + "->" + std::to_string(k.novo) + " by " + std::to_string(k.usuario));
            // Written straight to the table, past the rules under test, so each case starts from
            // its own status whatever the previous one left.
            core.database().execute(QStringLiteral("UPDATE FA_Nota_Fiscal_Carta_Correcao SET ID_Status_Carta_Correcao = %1").arg(k.status));
            const QString r = core.executeMethod(
                QStringLiteral("Executar_SFA_COM"),
                QStringLiteral("<alterar_status_fa_carta_correcao><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>"
                               "<id_carta_correcao>1</id_carta_correcao><id_status_carta_correcao>%1</id_status_carta_correcao>"
                               "</alterar_status_fa_carta_correcao>")
                    .arg(k.novo),
                vx::server::SessionUser{k.usuario, 1});
            // Looks for the text inside the answer, not for equality, so a message may come
            // wrapped in other content. The literals are UTF-8 and have accents, hence fromUtf8.
            EXPECT_TRUE(r.contains(QString::fromUtf8(k.resposta))) << r.toStdString();
            EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT ID_Status_Carta_Correcao FROM FA_Nota_Fiscal_Carta_Correcao")),
                      QStringList{QString::number(k.depois)});
        }
    });
}

// The cases form one story on the same rows: while letter 2 is pending a third is refused, then
// letter 2 is edited and deleted, and only then can a new number 2 be inserted. Changing the order
// changes the expected messages.
TEST(NFeCartaCorrecao, TheRegistersApplyKeepsTheLettersRules)
{
    using vx::DeltaAction;
    using vx::NamedValues;
    using vx::Value;
    auto chave = [](int nota, int carta) {
        return NamedValues{{QStringLiteral("ID_Serie"), Value(1)}, {QStringLiteral("ID_Nota_Fiscal"), Value(nota)},
                           {QStringLiteral("ID_Carta_Correcao"), Value(carta)}};
    };
    // A complete new letter in status 1, written by user 3 and to be approved by user 7. The case
    // about another user's name uses these same values but runs under session user 9, so the
    // writer no longer matches the session.
    auto nova = [](int nota, int carta, const char *texto) {
        return NamedValues{{QStringLiteral("ID_Serie"), Value(1)},
                           {QStringLiteral("ID_Nota_Fiscal"), Value(nota)},
                           {QStringLiteral("ID_Carta_Correcao"), Value(carta)},
                           {QStringLiteral("ID_Resp_Inclusao"), Value(3)},
                           {QStringLiteral("ID_Status_Carta_Correcao"), Value(1)},
                           {QStringLiteral("ID_Resp_Aprovacao"), Value(7)},
                           {QStringLiteral("Descricao_Carta_Correcao"), Value(QString::fromUtf8(texto))}};
    };
    const QString texto = QStringLiteral("Descricao_Carta_Correcao");
    struct Caso {
        const char *nome;
        int usuario;
        vx::DeltaRow delta;
        QString erro; // empty: accepted
    };
    // The two texts sit on each side of the limit: "Quatorze chars" has 14 characters and is
    // refused, "Quinze caracter" has 15 and is accepted. After letter 2 is deleted only letter 1
    // remains, so 5 is refused with the message that the next number is 2, and 2 is accepted at
    // the end.
    const Caso casos[] = {
        {"a letter while another is pending", 3, {DeltaAction::Insert, {}, nova(101, 3, "Texto com quinze ou mais")},
         QStringLiteral("Existe um Evento de Carta de Correção Pendente para a NF-e informada.\rVerifique!!!")},
        {"a letter of an unauthorised invoice", 3, {DeltaAction::Insert, {}, nova(102, 1, "Texto com quinze ou mais")},
         QStringLiteral("A NF-e 102 não está autorizada")},
        {"a text of 14 characters", 3, {DeltaAction::Update, chave(101, 2), {{texto, Value("Quatorze chars")}}},
         QStringLiteral("Descrição da Carta de Correção obrigatoriamente deve possuir no mínimo 15 caracteres.")},
        {"the text of a letter in status 1", 3, {DeltaAction::Update, chave(101, 2), {{texto, Value("Quinze caracter")}}}, QString()},
        {"the status through the apply", 3, {DeltaAction::Update, chave(101, 2), {{QStringLiteral("ID_Status_Carta_Correcao"), Value(4)}}},
         QStringLiteral("somente pelo servidor")},
        {"the text of a registered letter", 3, {DeltaAction::Update, chave(101, 1), {{texto, Value("Outro texto qualquer aqui")}}},
         QStringLiteral("Status da Carta de Correção não permite Alteração")},
        {"a registered letter deleted", 3, {DeltaAction::Delete, chave(101, 1), {}},
         QStringLiteral("Status da Carta de Correção não permite Exclusão")},
        {"a letter in status 1 deleted", 3, {DeltaAction::Delete, chave(101, 2), {}}, QString()},
        {"a new letter numbered wrong", 3, {DeltaAction::Insert, {}, nova(101, 5, "Texto com quinze ou mais")},
         QStringLiteral("A próxima Carta de Correção da NF-e 101 é a de número 2.")},
        {"a new letter in another user's name", 9, {DeltaAction::Insert, {}, nova(101, 2, "Texto com quinze ou mais")},
         QStringLiteral("somente em nome do usuário da sessão")},
        {"a new letter numbered next", 3, {DeltaAction::Insert, {}, nova(101, 2, "Texto com quinze ou mais")}, QString()},
    };
    vx::test::onEachBackend([&](ServerCore &core) {
        core.applyDdl(QStringLiteral("INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES"
                                     " (1, 101, 1, 3), (1, 102, 1, 1);"
                                     "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Inclusao,"
                                     " ID_Status_Carta_Correcao, ID_Resp_Aprovacao, Descricao_Carta_Correcao) VALUES"
                                     " (1, 101, 1, 3, 3, 7, 'Primeira correcao registrada'), (1, 101, 2, 3, 1, 7, 'Segunda correcao em digitacao');"
                                     // The approver, a manager the approver search offers.
                                     "INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (3, 'Gerência');"
                                     "INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (3, 'Gerentes', 3);"
                                     "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Grupo_Entidade) VALUES"
                                     " (7, 'Gerente', 'gerente', 'S', 3);"));
        for (const Caso &k : casos) {
            SCOPED_TRACE(k.nome);
            // apply takes no user, unlike executeMethod, so the user comes from the request
            // session, which has to be set before the call.
            vx::server::setRequestSession({k.usuario, 1, QStringLiteral("teste")});
            const vx::ApplyResult r = core.apply(vx::ApplyRequest{QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Carta_Correcao"), 0, {k.delta}});
            // Cleared before the checks: the ASSERT below leaves the function when it fails, and
            // the user would otherwise stay set for whatever runs next.
            vx::server::setRequestSession({});
            if (k.erro.isEmpty()) {
                EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? std::string() : r.errors[0].message.toStdString());
            } else {
                ASSERT_EQ(r.errors.size(), 1u);
                EXPECT_TRUE(r.errors[0].message.contains(k.erro)) << r.errors[0].message.toStdString();
            }
        }
        // Letter 1 is exactly as loaded. Letter 2 has the text of the last insert and not "Quinze
        // caracter", so it is the new row and not the edited one.
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT ID_Carta_Correcao, ID_Status_Carta_Correcao, Descricao_Carta_Correcao "
                                                      "FROM FA_Nota_Fiscal_Carta_Correcao ORDER BY ID_Carta_Correcao")),
                  (QStringList{QStringLiteral("1|3|Primeira correcao registrada"), QStringLiteral("2|1|Texto com quinze ou mais")}));
    });
}

} // namespace
// ---- Cancellation events

namespace {

// Invoice 101 authorised at 15/01/2024 10:30 and asked to be cancelled (10, formerly 3), with
// an open title and the lot exit of its finalisation.
void nfeCancFixture(ServerCore &core, const QString &pasta)
{
    // The invoice is authorised by a real pass, so the cancellation finds a key, a protocol and an
    // authorisation time produced by the service and not invented by the test.
    core.applyDdl(nfeTesteFixture(pasta, QStringLiteral("11222333000181"), "N"));
    vx::server::Processar_NFe(core, kNfeTesteAgora);
    // Prepares what a cancellation has to undo: two open titles of 1312.50 and a lot with balance
    // 0 after an exit of -2.5 for document 101. Former status 3 is what a refusal has to put back.
    core.applyDdl(QStringLiteral(
        "UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 10, ID_Status_Antes_Cancelamento = 3,"
        " Motivo_Cancelamento_NF = 'Cliente desistiu da compra & do frete';"
        "UPDATE FI_Titulo SET ID_Status_Titulo = 1, FI_Numero_Titulo = '00000101', Titulo_Saldo = 1312.50;"
        "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'A', 10, 1, 0, 0);"
        "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Tipo_Documento,"
        " Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote, ID_Tipo_Movimento) VALUES (1, 'A', 10, 1, 0, 2, '1', 101, -2.5, 4);"));
}

// Gives one row, read as status|return code|number of titles in status 2|lot balance. The subquery
// on the lot needs a single row in CE_Lote_Saldo, which is what the fixture inserts.
const char *const kNfeCancEstado =
    "SELECT N.ID_Status_Faturamento, N.NFE_Retorno_Codigo_Status, (SELECT COUNT(*) FROM FI_Titulo T WHERE T.ID_Status_Titulo = 2),"
    " (SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo) FROM FA_Nota_Fiscal N";

} // namespace

TEST(NFeServico, ACancellationWithinTheWindowIsRegisteredWithAValidSignedEventFile)
{
    vx::test::onEachBackend([](ServerCore &core) {
        QTemporaryDir pasta;
        nfeCancFixture(core, pasta.path());
        // 23 hours after the authorisation, inside the 24 that apply when the parameter is not
        // set; the next test covers the first second past them.
        const QDateTime agora = kNfeTesteAgora.addSecs(23 * 3600);
        vx::server::Processar_NFe(core, agora);
        // The invoice is in status 5 with code 135, both titles are in status 2, and the exit of
        // 2.5 went back to the lot, whose balance rises from 0 to 2.5.
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeCancEstado)), QStringList{QStringLiteral("5|135|2|2.5")});
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteEventos)), (QStringList{QStringLiteral("110100"), QStringLiteral("110111")}));
        const QStringList c = nfeTesteLinhas(core, QStringLiteral("SELECT Chave_Acesso_NFE, NFE_Numero_Protocolo_Cancel, NFE_Numero_Protocolo_Autoriz FROM FA_Nota_Fiscal"))
                                  .value(0)
                                  .split(QLatin1Char('|'));
        ASSERT_EQ(c.size(), 3);
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT Numero_Protocolo FROM FA_Nota_Fiscal_NFe_Evento WHERE Tipo_Evento = '110111'")),
                  QStringList{c[1]});
        // The name joins event type, key and two-digit sequence. It is 01 here, the first event of
        // type 110111 of this invoice.
        const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("Eventos/110111") + c[0] + QStringLiteral("01-procEventoNFe.xml"));
        const NfeTesteDoc d = nfeTesteLer(arquivo);
        EXPECT_TRUE(d.erros.empty()) << (d.erros.empty() ? std::string() : d.erros.front());
        ASSERT_TRUE(d.doc);
        const std::string chave = c[0].toStdString();
        EXPECT_EQ(d.contar(("//n:evento/n:infEvento[@Id='ID110111" + chave + "01']").c_str()), 1);
        EXPECT_EQ(d.valor("evento/infEvento/chNFe"), chave);
        EXPECT_EQ(d.valor("evento/infEvento/CNPJ"), "12345678000195");
        EXPECT_EQ(d.valor("evento/infEvento/cOrgao"), "35");
        EXPECT_EQ(d.valor("evento/infEvento/tpEvento"), "110111");
        EXPECT_EQ(d.valor("evento/infEvento/detEvento/descEvento"), "Cancelamento");
        // Two protocols are in play: the request quotes that of the authorisation being cancelled,
        // c[2], and the answer below brings the new one of the cancellation, c[1]. Swapping them
        // would still satisfy the layout check.
        EXPECT_EQ(d.valor("evento/infEvento/detEvento/nProt"), c[2].toStdString());
        EXPECT_EQ(d.valor("evento/infEvento/detEvento/xJust"), "Cliente desistiu da compra & do frete");
        EXPECT_EQ(d.valor("retEvento/infEvento/cStat"), "135");
        EXPECT_EQ(d.valor("retEvento/infEvento/nProt"), c[1].toStdString());
        const QByteArray certificado =
            core.database().query(QStringLiteral("SELECT Valor FROM VX_Configuracao_Servidor WHERE Chave = 'NFe_Certificado_PEM'")).rows.at(0).at(0).toString().toLatin1();
        EXPECT_EQ(d.assinatura("evento/infEvento", ("ID110111" + chave + "01").c_str(), certificado), "");
        EXPECT_EQ(nfeTesteXmlsec(arquivo, certificado, "infEvento"), "");
        // A second pass finds nothing to answer.
        vx::server::Processar_NFe(core, agora.addSecs(60));
        // Still the authorisation and one cancellation. A request handled twice would add an event
        // here and return the lot quantity a second time.
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteEventos)).size(), 2);
    });
}

TEST(NFeServico, ACancellationAfterTheWindowIsRefusedAndTheFormerStatusReturns)
{
    vx::test::onEachBackend([](ServerCore &core) {
        QTemporaryDir pasta;
        nfeCancFixture(core, pasta.path());
        // 24 * 3600 + 1 is one second past the 24 hours, so the limit itself is being tested and
        // not just a late request.
        vx::server::Processar_NFe(core, kNfeTesteAgora.addSecs(24 * 3600 + 1));
        // The refusal restores status 3 and touches nothing else: no title in status 2 and the lot
        // balance still 0. The code 501 stays on the invoice to say why.
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeCancEstado)), QStringList{QStringLiteral("3|501|0|0")});
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteEventos)), (QStringList{QStringLiteral("110100"), QStringLiteral("999999")}));
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT NFE_Retorno_Descr_Status FROM FA_Nota_Fiscal")),
                  QStringList{QStringLiteral("Rejeição: Prazo de Cancelamento superior ao previsto na Legislação")});
        // A refused request produces an event row in the database but no file, so the folder does
        // not exist.
        EXPECT_FALSE(QDir(pasta.path()).exists(QStringLiteral("Eventos")));
        // A configured window of 48 h accepts the same request.
        core.applyDdl(QStringLiteral("UPDATE FA_Parametro SET NFE_Horas_Prazo_Cancelamento = 48; UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 10;"));
        // The same moment as in the refused pass. Only the window has changed, so it alone
        // explains the different result.
        vx::server::Processar_NFe(core, kNfeTesteAgora.addSecs(24 * 3600 + 1));
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeCancEstado)), QStringList{QStringLiteral("5|135|2|2.5")});
    });
}

// The event's justification takes 15 characters or more: a shorter reason (sent by another
// client than the window, which asks for 15) is refused as a schema failure, without a file.
TEST(NFeServico, ACancellationWithAReasonUnder15CharactersFailsTheSchemaAndTheFormerStatusReturns)
{
    vx::test::onEachBackend([](ServerCore &core) {
        QTemporaryDir pasta;
        nfeCancFixture(core, pasta.path());
        // As typed, this reason has 22 characters, counting the line break and the outer spaces,
        // and would pass a plain length test. With the spaces collapsed and trimmed it is
        // "Desistiu agora", 14 characters, one short of the minimum.
        core.applyDdl(QStringLiteral("UPDATE FA_Nota_Fiscal SET Motivo_Cancelamento_NF = ' Desistiu    \n  agora ';"));
        // One hour after the authorisation, well inside the window, so the refusal cannot come
        // from the deadline.
        vx::server::Processar_NFe(core, kNfeTesteAgora.addSecs(3600));
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeCancEstado)), QStringList{QStringLiteral("3|215|0|0")});
        EXPECT_EQ(nfeTesteLinhas(core, QString::fromLatin1(kNfeTesteEventos)), (QStringList{QStringLiteral("110100"), QStringLiteral("999999")}));
        EXPECT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT NFE_Retorno_Descr_Status FROM FA_Nota_Fiscal")),
                  QStringList{QStringLiteral("Rejeição: Falha no schema XML (justificativa com menos de 15 caracteres)")});
        EXPECT_FALSE(QDir(pasta.path()).exists(QStringLiteral("Eventos")));
    });
}

// The re-sent XML: the authorised file inside the company's "Autorizadas" folder is attached;
// a path that leaves the folder by ".." or by a link, or a missing file, stays text.
TEST(NFeServico, AnAuthorisedXmlIsAttachedOnlyFromInsideItsFolder)
{
    vx::test::onEachBackend([](ServerCore &core) {
        // fora is a second temporary folder that plays the part of the outside world: the file in
        // it exists and can be read, so only the folder rule can keep it from being attached.
        QTemporaryDir pasta, fora;
        core.applyDdl(nfeTesteFixture(pasta.path(), QStringLiteral("11222333000181"), "N"));
        vx::server::Processar_NFe(core, kNfeTesteAgora);
        const QString chave = nfeTesteLinhas(core, QStringLiteral("SELECT Chave_Acesso_NFE FROM FA_Nota_Fiscal")).value(0);
        const QString autorizadas = QDir(pasta.path()).filePath(QStringLiteral("Autorizadas"));
        const QString arquivo = QDir(autorizadas).filePath(chave + QStringLiteral("-nfe-auth.xml"));
        QFile segredo(QDir(fora.path()).filePath(QStringLiteral("segredo.xml")));
        ASSERT_TRUE(segredo.open(QIODevice::WriteOnly));
        segredo.write("segredo");
        segredo.close();
        // The link is inside Autorizadas and has a regular file name; it gives itself away only
        // when it is resolved to its target.
        ASSERT_TRUE(QFile::link(segredo.fileName(), QDir(autorizadas).filePath(QStringLiteral("atalho-nfe-auth.xml"))));
        // In order: the genuine file, a path that climbs out, the link, and a file that does not
        // exist. The second goes up from Autorizadas to the temporary folder and to its parent,
        // and then down into fora, so with both folders side by side it leads to the real file.
        const QString casos[] = {arquivo, autorizadas + QStringLiteral("/../../") + QDir(fora.path()).dirName() + QStringLiteral("/segredo.xml"),
                                 QDir(autorizadas).filePath(QStringLiteral("atalho-nfe-auth.xml")),
                                 QDir(autorizadas).filePath(QStringLiteral("ausente-nfe-auth.xml"))};
        for (const QString &c : casos)
            core.executeMethod(QStringLiteral("Executar_Geral_COM"),
                               QStringLiteral("<email_sender_externo><to_adress>nfe@cliente.com.br</to_adress><assunto>XML</assunto>"
                                              "<path_anexo>%1</path_anexo><id_empresa>1</id_empresa><formato_html>S</formato_html>"
                                              "</email_sender_externo>")
                                   .arg(c));
        QFile original(arquivo);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const vx::OpenResult r = core.database().query(QStringLiteral("SELECT Nome_Anexo, Anexo FROM VX_EMail_Saida ORDER BY 1"));
        // All four messages are stored: a path that is refused costs the attachment, not the
        // e-mail.
        ASSERT_EQ(r.rows.size(), 4u);
        int anexos = 0;
        for (const vx::Row &row : r.rows)
            if (!row[0].isNull()) {
                ++anexos;
                EXPECT_EQ(row[0].toString(), chave + QStringLiteral("-nfe-auth.xml"));
                // The content is compared byte for byte with the authorised file. readAll consumes
                // original, which is enough as only one row may have an attachment.
                EXPECT_EQ(row[1].bytes(), original.readAll());
            }
        EXPECT_EQ(anexos, 1);
    });
}

// ---- Every document the service writes, against the official schemas

namespace {

// The official NF-e 4.00, voiding and event schemas, as the npm package @nfewizard/shared ships
// them (fetched by scripts/install-deps).
QString nfeEsquemasPasta()
{
    // An empty result means the package is not installed; the caller decides whether that skips
    // the test or fails it.
    const QString pacote = vx::test::checkerPackage(QStringLiteral("nfewizard-shared-1.1.7"));
    return pacote.isEmpty() ? QString() : pacote + QStringLiteral("/resources/schemas");
}

// libxml2's error handler, whichever constness its version gives the error: appends the message.
template <typename Erro>
void nfeTesteAnotar(void *destino, Erro e)
{
    *static_cast<std::string *>(destino) += "linha " + std::to_string(e->line) + ": " + (e->message ? e->message : "?");
}

// libxml2's validation of the document against the schema file (with its includes): the errors,
// one a line, or an empty string.
std::string nfeTesteEsquema(const QByteArray &xml, const QString &esquema)
{
    std::string erros;
    // Assigning the template to this pointer type lets the compiler deduce Erro from libxml2's own
    // signature, so the same line builds with a const and with a non-const error pointer.
    const xmlStructuredErrorFunc anotar = nfeTesteAnotar;
    xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(QFile::encodeName(esquema).constData());
    // erros is passed as the user data and reaches nfeTesteAnotar as destino. It collects the
    // messages of reading the schema and, further on, those of validating the document.
    xmlSchemaSetParserStructuredErrors(leitor, anotar, &erros);
    xmlSchemaPtr s = xmlSchemaParse(leitor);
    // The parser context is needed only while the schema is being read, so it is released before
    // the result is examined and the early return has nothing to free.
    xmlSchemaFreeParserCtxt(leitor);
    if (!s)
        return "esquema não lido: " + esquema.toStdString() + " " + erros;
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(xmlReadMemory(xml.constData(), int(xml.size()), "nfe.xml", "UTF-8", XML_PARSE_NONET),
                                                     xmlFreeDoc);
    xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidStructuredErrors(validador, anotar, &erros);
    // A document that could not be parsed is not validated. The validation context is freed before
    // the schema it refers to, and only then is the parse failure reported.
    const int r = doc ? xmlSchemaValidateDoc(validador, doc.get()) : -1;
    xmlSchemaFreeValidCtxt(validador);
    xmlSchemaFree(s);
    if (!doc)
        return "XML mal formado";
    // 0 is the only result that means valid. If libxml2 refuses the document without leaving a
    // message, a fixed word is returned, because an empty string would read as success to the
    // callers.
    return r == 0 ? std::string() : erros.empty() ? "inválido" : erros;
}

// The text of the first <campo> replaced: the document as it would be if changed after signing.
QByteArray nfeTesteTrocar(QByteArray xml, const QByteArray &campo, const QByteArray &texto)
{
    const QByteArray abre = '<' + campo + '>';
    // indexOf gives -1 for a missing tag, which makes inicio one less than the tag's length: for
    // tpAmb, with a 7-character tag, 6 is below 7, and the return line recognises this and gives
    // an empty result. The tag is matched with its closing bracket, so an element with attributes
    // is not found.
    const qsizetype inicio = xml.indexOf(abre) + abre.size();
    const qsizetype fim = xml.indexOf("</" + campo + '>', inicio);
    return inicio < abre.size() || fim < 0 ? QByteArray() : xml.replace(inicio, fim - inicio, texto);
}

QString nfeTesteGravar(const QTemporaryDir &pasta, const char *nome, const QByteArray &xml)
{
    // Returns the path, or an empty string if the file could not be written in full. The file is
    // closed when f goes out of scope, so the content is complete before the caller hands the path
    // to xmlsec1. An existing file of the same name is replaced.
    QFile f(pasta.filePath(QString::fromLatin1(nome)));
    return f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size() ? f.fileName() : QString();
}

} // namespace

// One run of the service writes each kind of document: invoice 101 authorised (then its
// cancellation), invoice 102 to a person, with other tax situations, issued in contingency and
// authorised later (then a correction letter), and voiding 150. Each file passes its official
// schema and its signature verifies with xmlsec1; a tpAmb of 7 fails the schema and a signed
// text changed afterwards fails the signature.
TEST(NFeServico, EveryDocumentWrittenPassesItsOfficialSchemaAndSignature)
{
    const QString esquemas = nfeEsquemasPasta();
    // Without the schemas the test cannot say anything. It fails where the checkers are declared
    // mandatory and is reported as skipped elsewhere, so their absence does not pass for a
    // success.
    if (esquemas.isEmpty()) {
        if (vx::test::checkersRequired())
            FAIL() << "Os esquemas oficiais da NF-e (npm @nfewizard/shared 1.1.7) não foram baixados: rode scripts/install-deps.";
        GTEST_SKIP() << "esquemas oficiais ausentes (scripts/install-deps os baixa)";
    }
    vx::test::onEachBackend([&](ServerCore &core) {
        QTemporaryDir pasta;
        // Invoice 102 starts in status 1, so the first pass ignores it. Its four items have
        // different ICMS, IPI and PIS/COFINS codes, one of them a null IPI, to bring out several
        // tax groups. Two items have a base of 90 at 12%, which gives 180 and 21.6 on the invoice;
        // four items of 100 plus 10 of IPI give 410. Invoice 103 tests an address and document
        // that are not Brazilian.
        core.applyDdl(
            nfeTesteFixture(pasta.path(), QStringLiteral("11222333000181"), "N")
            + QStringLiteral(
                "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado,"
                " ID_Municipio) VALUES (8, 1, 'José da Silva', '529.982.247-25', 'Rua das Flores', NULL, 'Centro', '09750100', 55, 35, 3548708);"
                "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, Data_Saida_NF_Fat,"
                " ID_Status_Faturamento, ID_Responsavel_Frete, ICMS_Base_Fat, ICMS_Valor_Total_Fat, Valor_Total_Mercadoria_Fat, IPI_Valor_Total_Fat,"
                " Valor_Total_NF_Fat) VALUES (1, 102, 1, 8, '2024-01-15 00:00:00', '2024-01-15 14:00:00', 1, 2, 180, 21.6, 400, 10, 410);"
                "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida, ID_Produto_Item_Fat,"
                " Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Aliquota_Item_Fat,"
                " IPI_Base_Item_Fat, IPI_Valor_Item_Fat, Codigo_IPI_CST, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat, ICMS_Base_Item_Fat,"
                " ICMS_Valor_Item_Fat, Codigo_ICMS_CST, PIS_Aliquota_Item_Fat, COFINS_Aliquota_Item_Fat, Codigo_PIS_COFINS_CST) VALUES"
                " (1, 102, 1, 4, 11, 'CHAPA', 'PC', 1, 100, 100, 10, 100, 10, '99', 12, 10, 90, 10.8, '20', 0.65, 3, '99'),"
                " (1, 102, 2, 4, 11, 'PERFIL', 'PC', 1, 100, 100, 0, 0, 0, '53', 0, 0, 0, 0, '40', 0, 0, '06'),"
                " (1, 102, 3, 4, 11, 'TUBO', 'PC', 1, 100, 100, 0, 0, 0, NULL, 0, 0, 0, 0, '51', 0, 0, '04'),"
                " (1, 102, 4, 4, 11, 'BARRA', 'PC', 1, 100, 100, 0, 0, 0, '02', 12, 0, 90, 10.8, '90', 0, 0, '49');"
                // Characters the layout does not admit (beyond Latin-1) in the note text.
                "INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES (1, 102, 'Entrega — portão “B” ✓');"
                // 103 to a customer abroad: the country's "EX" state and municipality, a postal code of its own.
                "INSERT INTO PG_Pais (ID_Pais, Nome_Pais, Codigo_Pais_BACEN) VALUES (54, 'Argentina', 639);"
                "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Codigo_Estado_na_Uniao) VALUES (54, 99, 'EX', 99);"
                "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE) VALUES"
                " (54, 99, 9999999, 'Exterior', '9999999');"
                "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado,"
                " ID_Municipio) VALUES (9, 1, 'Aceros del Plata S.A.', '30-71234567-8', 'Avenida Corrientes', 1234, 'San Nicolás', 'C1043AAZ',"
                " 54, 99, 9999999);"
                "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, ID_Status_Faturamento,"
                " ID_Responsavel_Frete, ICMS_Base_Fat, ICMS_Valor_Total_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat)"
                " VALUES (1, 103, 1, 9, '2024-01-15 00:00:00', 6, 3, 0, 0, 500, 500);"
                "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida, ID_Produto_Item_Fat,"
                " Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, Codigo_IPI_CST,"
                " Codigo_ICMS_CST, Codigo_PIS_COFINS_CST) VALUES (1, 103, 1, 4, 11, 'BOBINA', 'TON', 0.5, 1000, 500, '53', '41', '09');"
                "INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_NF_Inutilizacao,"
                " Motivo_Solicitacao_Inutilizacao, Data_Inclusao) VALUES (1, 150, 1, 2, 'Numeração pulada por falha do sistema', '2024-01-20 08:00:00');"));
        // 101 authorised and 150 homologated; then 101 cancelled while 102 is issued in
        // contingency; 102 authorised when the authority is back; its correction letter registered.
        vx::server::Processar_NFe(core, kNfeTesteAgora);
        // Needs the first pass to have run: 101 can be cancelled only once it is authorised.
        // Setting 102 to status 6 together with the flag 'S' makes it be issued in contingency,
        // with a start time half an hour before the next pass.
        core.applyDdl(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 10, ID_Status_Antes_Cancelamento = 2,"
                                     " Motivo_Cancelamento_NF = 'Cliente desistiu da compra' WHERE ID_Nota_Fiscal = 101;"
                                     "UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 6 WHERE ID_Nota_Fiscal = 102;"
                                     "UPDATE PG_Parametro SET Emissao_de_NFe_em_Contingencia = 'S', Data_e_Hora_Inicio_Contingencia = '2024-01-15 11:00:00';"));
        // At 11:30 this one pass does two things: it registers the cancellation of 101, an hour
        // after its authorisation, and issues 102 with emission type 5, leaving it to wait.
        vx::server::Processar_NFe(core, kNfeTesteAgora.addSecs(3600));
        core.applyDdl(QStringLiteral("UPDATE PG_Parametro SET Emissao_de_NFe_em_Contingencia = 'N';"));
        // At 12:30, with the flag back to 'N', 102 is authorised under its contingency key. The
        // letter is inserted only afterwards, since a correction needs an authorised invoice.
        vx::server::Processar_NFe(core, kNfeTesteAgora.addSecs(7200));
        core.applyDdl(QStringLiteral("INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Inclusao,"
                                     " ID_Status_Carta_Correcao, ID_Resp_Aprovacao, Descricao_Carta_Correcao) VALUES"
                                     " (1, 102, 1, 3, 2, 7, 'Endereço do destinatário: Rua das Flores, 12 – fundos');"));
        vx::server::Processar_NFe(core, kNfeTesteAgora.addSecs(7300));
        // Asserted because everything below builds file names from the keys of these invoices. It
        // confirms 101 cancelled, 102 authorised with emission type 5, and 103 authorised in
        // normal mode.
        ASSERT_EQ(nfeTesteLinhas(core, QStringLiteral("SELECT ID_Nota_Fiscal, ID_Status_Faturamento, NFE_Tipo_de_Emissao FROM FA_Nota_Fiscal "
                                                      "ORDER BY ID_Nota_Fiscal")),
                  (QStringList{QStringLiteral("101|5|1"), QStringLiteral("102|2|5"), QStringLiteral("103|2|1")}));
        // Ordered by invoice number, so index 0 is 101, 1 is 102 and 2 is 103; the table of
        // documents relies on those positions.
        const QStringList chaves = nfeTesteLinhas(core, QStringLiteral("SELECT Chave_Acesso_NFE FROM FA_Nota_Fiscal ORDER BY ID_Nota_Fiscal"));
        const QString inutilizacao = nfeTesteLinhas(core, QStringLiteral("SELECT NFE_Chave_Acesso FROM FA_Nota_Fiscal_Inutilizacao")).value(0);
        const QByteArray certificado =
            core.database().query(QStringLiteral("SELECT Valor FROM VX_Configuracao_Servidor WHERE Chave = 'NFe_Certificado_PEM'")).rows.at(0).at(0).toString().toLatin1();

        // Ties each file to the schema it has to satisfy, to the element whose Id the signature
        // refers to, and to a field inside that element which can be changed to break the
        // signature.
        struct Documento {
            const char *nome;
            QString arquivo;
            const char *esquema, *assinado; // the schema's file; the signed element (its Id)
            const char *campo;              // a signed text changed in the fault
        };
        // The cancellation uses the key of 101 and the letter that of 102, each with sequence 01
        // as the first event of its type. Position 1 must remain the contingency invoice, because
        // the last check reads it by index.
        const Documento documentos[] = {
            {"NF-e autorizada", QStringLiteral("Autorizadas/%1-nfe-auth.xml").arg(chaves.value(0)), "procNFe_v4.00.xsd", "infNFe", "xNome"},
            {"NF-e em contingência", QStringLiteral("Autorizadas/%1-nfe-auth.xml").arg(chaves.value(1)), "procNFe_v4.00.xsd", "infNFe", "xNome"},
            {"NF-e para o exterior", QStringLiteral("Autorizadas/%1-nfe-auth.xml").arg(chaves.value(2)), "procNFe_v4.00.xsd", "infNFe", "xNome"},
            {"inutilização", QStringLiteral("Inutilizadas/%1-procInutNFe.xml").arg(inutilizacao), "procInutNFe_v4.00.xsd", "infInut", "xJust"},
            {"cancelamento", QStringLiteral("Eventos/110111") + chaves.value(0) + QStringLiteral("01-procEventoNFe.xml"), "procEventoCancNFe_v1.00.xsd", "infEvento", "xJust"},
            {"carta de correção", QStringLiteral("Eventos/110110") + chaves.value(1) + QStringLiteral("01-procEventoNFe.xml"), "procCCeNFe_v1.00.xsd", "infEvento", "xCorrecao"},
        };
        // The altered copies go to a folder of their own, away from the files the service wrote.
        QTemporaryDir falhas;
        for (const Documento &d : documentos) {
            SCOPED_TRACE(d.nome);
            const QString arquivo = QDir(pasta.path()).filePath(d.arquivo);
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
            const QByteArray xml = f.readAll();
            const QString esquema = QDir(esquemas).filePath(QString::fromLatin1(d.esquema));
            EXPECT_EQ(nfeTesteEsquema(xml, esquema), "");
            // An independent second opinion on the signature. The element's plain name is enough
            // here, as xmlsec1 only needs to know which elements have Id as an identifier.
            EXPECT_EQ(nfeTesteXmlsec(arquivo, certificado, d.assinado), "");
            // The environment 7 does not exist: the schema refuses it.
            const QByteArray ambiente = nfeTesteTrocar(xml, "tpAmb", "7");
            // If the tag were not found, the result would be empty, and the refusal expected next
            // would come from an unreadable document and not from the value 7.
            ASSERT_FALSE(ambiente.isEmpty());
            EXPECT_NE(nfeTesteEsquema(ambiente, esquema), "");
            // A signed text changed after signing: still of the layout, but the signature fails.
            const QByteArray mudado = nfeTesteTrocar(xml, d.campo, "Texto alterado depois da assinatura");
            ASSERT_FALSE(mudado.isEmpty());
            // The replacement has 35 characters, above the 15 demanded of justifications and
            // corrections, so the schema still accepts it. The failure expected next is then due
            // to the signature alone.
            EXPECT_EQ(nfeTesteEsquema(mudado, esquema), "");
            // The copy takes the signed element's name as its file name. Several documents share
            // one, infNFe for instance, and each simply overwrites the previous copy after it has
            // been verified.
            EXPECT_NE(nfeTesteXmlsec(nfeTesteGravar(falhas, d.assinado, mudado), certificado, d.assinado), "");
        }
        // Each character beyond Latin-1 became one the layout admits.
        QFile contingencia(QDir(pasta.path()).filePath(documentos[1].arquivo));
        ASSERT_TRUE(contingencia.open(QIODevice::ReadOnly));
        // The dash becomes a hyphen, the curly quotes become straight ones, and the check mark,
        // which has no counterpart, becomes a question mark. The ã of "portão" belongs to Latin-1
        // and has to come through unchanged.
        EXPECT_TRUE(contingencia.readAll().contains(QStringLiteral("<infCpl>Entrega - portão \"B\" ?</infCpl>").toUtf8()));
    });
}
