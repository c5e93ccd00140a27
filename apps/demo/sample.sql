-- The sample database the container application opens when given none.
CREATE TABLE Sales (
  Region TEXT PRIMARY KEY NOT NULL,
  Y2019 REAL, Y2020 REAL, Y2021 REAL, Y2022 REAL, Y2023 REAL, Y2024 REAL
);
INSERT INTO Sales VALUES
  ('North',      1250.5, 1180.0, 1320.75, 1410.0, 1502.25, 1633.0),
  ('South',       980.0,  910.5, 1005.0, 1102.5, 1187.0, 1240.75),
  ('East',       1505.25, 1399.0, 1550.0, 1608.5, 1712.0, 1799.5),
  ('West',       1120.0, 1066.25, 1190.5, 1275.0, 1330.0, 1401.25),
  ('Central',     760.5,  702.0,  811.25,  866.0,  925.5,  990.0),
  ('North-East',  640.0,  598.75, 688.0,  731.5,  784.25, 826.0),
  ('South-West',  505.5,  470.0,  533.0,  575.25, 610.0,  652.5),
  ('Islands',     210.25, 188.0,  230.5,  251.0,  266.75, 289.0);

CREATE TABLE Products (
  ProductID INTEGER PRIMARY KEY,
  Code VARCHAR(10) NOT NULL UNIQUE,
  Name VARCHAR(40) NOT NULL,
  Category TEXT,
  Price REAL,
  Stock INTEGER,
  Added DATE,
  Discontinued BOOLEAN
);
INSERT INTO Products (Code, Name, Category, Price, Stock, Added, Discontinued) VALUES
  ('A-100', 'Copper kettle',       'Kitchen',   39.9,  14, '2021-03-02', 0),
  ('A-101', 'Enamel mug',          'Kitchen',    7.5, 120, '2021-03-02', 0),
  ('B-200', 'Oak cutting board',   'Kitchen',   24.0,  35, '2022-06-15', 0),
  ('C-310', 'Linen tablecloth',    'Textiles',  45.0,   8, '2020-11-20', 1),
  ('C-311', 'Wool throw',          'Textiles',  79.0,  22, '2023-01-09', 0),
  ('D-400', 'Brass desk lamp',     'Lighting', 129.0,   5, '2019-09-30', 0),
  ('D-401', 'Paper lantern',       'Lighting',  18.5,  60, '2024-04-18', 0),
  ('E-500', 'Stoneware vase',      'Decor',     33.25, 17, '2022-02-27', 0),
  ('E-501', 'Walnut picture frame','Decor',     21.0,  44, '2023-08-05', 0),
  ('F-600', 'Cast iron pan',       'Kitchen',   54.0,   0, '2018-05-12', 1);

CREATE VIEW StockValue AS
  SELECT Code, Name, Price, Stock, Price * Stock AS Value FROM Products WHERE Discontinued = 0;
