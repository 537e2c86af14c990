-- Countries, states (IBGE codes) and municipalities. The demo companies' addresses point here
-- (020_empresas.sql); the accounting years and this year's holidays depend on the date the
-- demo is made (Feriados_Demo.cpp).
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil'), (54, 'Argentina');

INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado, Codigo_Estado_na_Uniao, Area_de_Livre_Comercio) VALUES
  (55, 35, 'São Paulo', 'SP', 35, 'N'),
  (55, 41, 'Paraná', 'PR', 41, 'N'),
  (55, 42, 'Santa Catarina', 'SC', 42, 'N'),
  (55, 43, 'Rio Grande do Sul', 'RS', 43, 'N'),
  (55, 31, 'Minas Gerais', 'MG', 31, 'N'),
  (55, 13, 'Amazonas', 'AM', 13, 'S');

INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE, Codigo_Municipio_na_Uniao, Area_de_Livre_Comercio) VALUES
  (55, 35, 3550308, 'São Paulo', '3550308', 3550308, 'N'),
  (55, 35, 3548708, 'São Bernardo do Campo', '3548708', 3548708, 'N'),
  (55, 35, 3509502, 'Campinas', '3509502', 3509502, 'N'),
  (55, 41, 4106902, 'Curitiba', '4106902', 4106902, 'N'),
  (55, 41, 4125506, 'São José dos Pinhais', '4125506', 4125506, 'N'),
  (55, 42, 4209102, 'Joinville', '4209102', 4209102, 'N'),
  (55, 42, 4205407, 'Florianópolis', '4205407', 4205407, 'N'),
  (55, 43, 4314902, 'Porto Alegre', '4314902', 4314902, 'N'),
  (55, 43, 4305108, 'Caxias do Sul', '4305108', 4305108, 'N'),
  (55, 31, 3106200, 'Belo Horizonte', '3106200', 3106200, 'N'),
  (55, 31, 3118601, 'Contagem', '3118601', 3118601, 'N'),
  (55, 13, 1302603, 'Manaus', '1302603', 1302603, 'S');

